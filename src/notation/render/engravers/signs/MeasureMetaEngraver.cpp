/*
 * Fills the two ends of each measure with clefs, signatures and barlines, moving an x along as it
 * goes. Each end is handed on as an `End`, whose x refers to the caller's own cursor, so every
 * step both reads and advances the room taken. The opening draws its signs before the left
 * barline. The closing looks ahead to the next measure, because its clef changes go before this
 * measure's barline and, at a line break, its new signatures are announced after it. Measuring
 * runs the same drawing code on a scratch node, so both give the same room.
 */
#include "notation/render/engravers/signs/MeasureMetaEngraver.h"

#include <algorithm>

namespace velmora::notation {

namespace {

constexpr double ELEMENT_SPACING = 7;
constexpr double CLEF_BEFORE_BARLINE_SPACING = 2;
constexpr double ELEMENT_AFTER_BARLINE_SPACING = 5;

// A sign that was not drawn has no width and must not leave a gap.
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
        MeasureSliceState& state = stateOf(measure);
        const bool closesSystem = i + 1 == measures.size();
        drawOpening(measure, i == 0,
                    {[&]() -> DisplayNode& { return *state.getLeftMeta(&_systemView); }, state.leftMetaXCursor});
        // The flag is read and set in one step, so the closing barlines go in once for each
        // measure state.
        if (!std::exchange(state.endBarlinesDrawn, true))
            drawClosing(measure, closesSystem ? firstMeasureOfNextSystem() : measures[i + 1], closesSystem,
                        {[&]() -> DisplayNode& { return *state.getRightMeta(&_systemView); }, state.rightMetaXCursor});
    }
}

double MeasureMetaEngraver::widthOf(const MeasureSliceModel& measure, bool opensSystem, const MeasureSliceModel* next,
                                    bool closesSystem) const
{
    // A node's memory is not used again until the whole score goes, and this drawing goes at once.
    const NodeMemory::Aside onHeap;
    // Declared after `onHeap`, so the node is made while that is in force and is gone before it
    // ends.
    const auto scratch = makeNode<DisplayNode>();
    const auto node = [&]() -> DisplayNode& { return *scratch; };
    double left = 0;
    double right = 0;
    // Taken before any drawing, because the drawing steps append to the system's symbols even when
    // the node is a scratch one.
    const std::size_t recorded = _systemState.symbols.size();
    drawOpening(measure, opensSystem, {node, left});
    drawClosing(measure, next, closesSystem, {node, right});
    // What was drawn only to be measured is not part of the system.
    _systemState.symbols.resize(recorded);
    return left + right;
}

void MeasureMetaEngraver::drawOpening(const MeasureSliceModel& measure, bool opensSystem, const End& end) const
{
    if (opensSystem)
        drawSystemStart(measure, end);
    else
        drawChangesAfterBarline(measure, end);
    // Comes last, as it stands to the right of the signs and needs the x they leave.
    drawLeftBarline(measure, end);
}

void MeasureMetaEngraver::drawClosing(const MeasureSliceModel& measure, const MeasureSliceModel* next,
                                      bool closesSystem, const End& end) const
{
    // Without a next measure there is nothing to announce, and only the barline is drawn.
    if (next) {
        drawCueClefs(*next, end);
        if (closesSystem && (opensWithChange(*next, &ChordModel::keySigChanged) ||
                             opensWithChange(*next, &ChordModel::timeSigChanged))) {
            // The courtesy signs stand after the barline.
            end.x += drawEndBarlines(measure, end) + ELEMENT_AFTER_BARLINE_SPACING;
            drawCourtesySignatures(*next, end);
            return;
        }
    }
    drawEndBarlines(measure, end);
}

void MeasureMetaEngraver::drawSystemStart(const MeasureSliceModel& measure, const End& end) const
{
    DisplayNode& meta = end.node();
    double& x = end.x;
    x += ELEMENT_SPACING;
    x += withSpacing(_clefs.render(meta, SignsShown::ALL, measure, x));
    x += withSpacing(_keys.render(meta, SignsShown::ALL, measure, x));
    x += withSpacing(_times.render(meta, SignsShown::OPENING, measure, x));
    // Takes back the gap after the last sign. A single clef 20 wide gives 7 + 27 - 7 = 27, and no
    // signs at all give 0.
    x -= ELEMENT_SPACING;
}

void MeasureMetaEngraver::drawChangesAfterBarline(const MeasureSliceModel& measure, const End& end) const
{
    // Without this return a measure with no change would end at 5 - 7 = -2. It also keeps the node
    // from being made for nothing.
    if (!opensWithChange(measure, &ChordModel::keySigChanged) && !opensWithChange(measure, &ChordModel::timeSigChanged))
        return;
    DisplayNode& meta = end.node();
    double& x = end.x;
    x += ELEMENT_AFTER_BARLINE_SPACING;
    x += withSpacing(_keys.render(meta, SignsShown::CHANGED, measure, x));
    x += withSpacing(_times.render(meta, SignsShown::CHANGED, measure, x));
    x -= ELEMENT_SPACING;
}

void MeasureMetaEngraver::drawLeftBarline(const MeasureSliceModel& measure, const End& end) const
{
    const auto barline = std::ranges::find_if(measure.barlines, showsOnLeft);
    if (barline == measure.barlines.end())
        return;
    double& x = end.x;
    // The gap is added only when signs stand before the barline: 27 becomes 34, while 0 stays 0.
    x = withSpacing(x);
    x += drawBarlines(end.node(), x, *barline);
}

void MeasureMetaEngraver::drawCueClefs(const MeasureSliceModel& next, const End& end) const
{
    if (!opensWithChange(next, &ChordModel::clefChanged))
        return;
    // The clef belongs to the next measure but is drawn small in this one, ahead of the barline.
    end.x += _clefs.render(end.node(), SignsShown::CHANGED, next, end.x, ClefEngraver::CUE_CLEF_SCALE) +
             CLEF_BEFORE_BARLINE_SPACING;
}

void MeasureMetaEngraver::drawCourtesySignatures(const MeasureSliceModel& next, const End& end) const
{
    DisplayNode& meta = end.node();
    double& x = end.x;
    x += _keys.render(meta, SignsShown::CHANGED, next, x);
    x += _times.render(meta, SignsShown::CHANGED, next, x);
}

// Does not move `end.x`; a caller that draws more after the barline must add the returned width
// itself.
double MeasureMetaEngraver::drawEndBarlines(const MeasureSliceModel& measure, const End& end) const
{
    const auto written = std::ranges::find_if_not(measure.barlines, isOnLeft);
    // A measure with no barline of its own on the right is closed with a default one.
    return drawBarlines(end.node(), end.x, written == measure.barlines.end() ? BarlineModel() : *written);
}

double MeasureMetaEngraver::drawBarlines(DisplayNode& target, double x, const BarlineModel& barline) const
{
    double width = 0;
    for (const PartModel* part : _score.parts())
        width = _barlineEngraver.render(target, x, *part, barline);
    return width;
}

// Gives null after the last system, and also when the next system has no measures.
const MeasureSliceModel* MeasureMetaEngraver::firstMeasureOfNextSystem() const
{
    if (_system.index + 1 >= std::ssize(_score.systems))
        return nullptr;
    const auto& measures = _score.systems[_system.index + 1]->measureSlices;
    return measures.empty() ? nullptr : measures.front();
}

} // namespace velmora::notation
