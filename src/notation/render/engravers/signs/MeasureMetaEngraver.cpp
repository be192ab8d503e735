#include "notation/render/engravers/signs/MeasureMetaEngraver.h"

#include <algorithm>

namespace velmora::notation {

namespace {

constexpr double ELEMENT_SPACING = 7;
constexpr double CLEF_BEFORE_BARLINE_SPACING = 2;
constexpr double ELEMENT_AFTER_BARLINE_SPACING = 5;

double withSpacing(double width)
{
    return width > 0 ? width + ELEMENT_SPACING : 0;
}

bool isOnLeft(const BarlineModel& barline)
{
    return barline.location == BarlineLocationType::LEFT;
}

/// A plain left barline, as one that only carries an ending, is the barline that closed the measure before.
bool showsOnLeft(const BarlineModel& barline)
{
    const BarlineType type = barline.type.value_or(BarlineType::REGULAR);
    return isOnLeft(barline) && (barline.repeatDirection == RepeatDirectionType::FORWARD ||
                                 (type != BarlineType::REGULAR && type != BarlineType::NONE));
}

} // namespace

void MeasureMetaEngraver::render()
{
    const auto& measures = _system.measureSlices;
    for (std::size_t i = 0; i < measures.size(); ++i) {
        const MeasureSliceModel& measure = *measures[i];
        if (i == 0)
            drawSystemStart(measure);
        else
            drawChangesAfterBarline(measure);
        drawLeftBarline(measure);

        if (i + 1 < measures.size()) {
            drawCueClefs(measure, *measures[i + 1]);
        } else if (const MeasureSliceModel* next = firstMeasureOfNextSystem()) {
            drawCueClefs(measure, *next);
            drawCourtesySignatures(measure, *next);
        }
        drawEndBarlines(measure);
    }
}

void MeasureMetaEngraver::drawSystemStart(const MeasureSliceModel& measure)
{
    MeasureSliceState& state = stateOf(measure);
    DisplayNode& meta = *state.getLeftMeta(&_systemView);
    double& x = state.leftMetaXCursor;
    x += ELEMENT_SPACING;
    x += withSpacing(_clefs.render(meta, SignsShown::ALL, measure, x));
    x += withSpacing(_keys.render(meta, SignsShown::ALL, measure, x));
    x += withSpacing(_times.render(meta, SignsShown::OPENING, measure, x));
    x -= ELEMENT_SPACING;
}

void MeasureMetaEngraver::drawChangesAfterBarline(const MeasureSliceModel& measure)
{
    if (!opensWithChange(measure, &ChordModel::keySigChanged) && !opensWithChange(measure, &ChordModel::timeSigChanged))
        return;
    MeasureSliceState& state = stateOf(measure);
    DisplayNode& meta = *state.getLeftMeta(&_systemView);
    double& x = state.leftMetaXCursor;
    x += ELEMENT_AFTER_BARLINE_SPACING;
    x += withSpacing(_keys.render(meta, SignsShown::CHANGED, measure, x));
    x += withSpacing(_times.render(meta, SignsShown::CHANGED, measure, x));
    x -= ELEMENT_SPACING;
}

void MeasureMetaEngraver::drawLeftBarline(const MeasureSliceModel& measure)
{
    const auto barline = std::ranges::find_if(measure.barlines, showsOnLeft);
    if (barline == measure.barlines.end())
        return;
    MeasureSliceState& state = stateOf(measure);
    double& x = state.leftMetaXCursor;
    x = withSpacing(x);
    x += drawBarlines(*state.getLeftMeta(&_systemView), x, *barline);
}

void MeasureMetaEngraver::drawCueClefs(const MeasureSliceModel& measure, const MeasureSliceModel& next)
{
    if (!opensWithChange(next, &ChordModel::clefChanged))
        return;
    MeasureSliceState& state = stateOf(measure);
    double& x = state.rightMetaXCursor;
    x += _clefs.render(*state.getRightMeta(&_systemView), SignsShown::CHANGED, next, x, ClefEngraver::CUE_CLEF_SCALE) +
         CLEF_BEFORE_BARLINE_SPACING;
}

void MeasureMetaEngraver::drawCourtesySignatures(const MeasureSliceModel& measure, const MeasureSliceModel& next)
{
    if (!opensWithChange(next, &ChordModel::keySigChanged) && !opensWithChange(next, &ChordModel::timeSigChanged))
        return;
    MeasureSliceState& state = stateOf(measure);
    DisplayNode& meta = *state.getRightMeta(&_systemView);
    double& x = state.rightMetaXCursor;
    x += drawEndBarlines(measure) + ELEMENT_AFTER_BARLINE_SPACING;
    x += _keys.render(meta, SignsShown::CHANGED, next, x);
    x += _times.render(meta, SignsShown::CHANGED, next, x);
}

double MeasureMetaEngraver::drawEndBarlines(const MeasureSliceModel& measure)
{
    MeasureSliceState& state = stateOf(measure);
    if (std::exchange(state.endBarlinesDrawn, true))
        return 0;
    const auto written = std::ranges::find_if_not(measure.barlines, isOnLeft);
    return drawBarlines(*state.getRightMeta(&_systemView), state.rightMetaXCursor,
                        written == measure.barlines.end() ? BarlineModel() : *written);
}

double MeasureMetaEngraver::drawBarlines(DisplayNode& target, double x, const BarlineModel& barline)
{
    double width = 0;
    for (const PartModel* part : _score.parts())
        width = _barlineEngraver.render(target, x, *part, barline);
    return width;
}

const MeasureSliceModel* MeasureMetaEngraver::firstMeasureOfNextSystem() const
{
    if (_system.index + 1 >= std::ssize(_score.systems))
        return nullptr;
    const auto& measures = _score.systems[_system.index + 1]->measureSlices;
    return measures.empty() ? nullptr : measures.front();
}

} // namespace velmora::notation
