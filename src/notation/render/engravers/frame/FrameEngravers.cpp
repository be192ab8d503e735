/*
 * Draws what surrounds the music of a system: part names, the line that joins the staves, the
 * staff lines and the number of the first measure. Every `render` adds to the shared system view
 * and takes its heights from the metrics in `_systemState`. Part names hang off the system's left
 * margin, while the other three start at `curX` and leave it unchanged, so their result depends on
 * what has moved it before they run.
 */
#include "notation/render/engravers/frame/FrameEngravers.h"

#include <numeric>

namespace velmora::notation {

namespace {

constexpr double PART_NAME_GAP = 5;
constexpr double MEASURE_NUMBER_RISE = 14;

} // namespace

void PartNameEngraver::render()
{
    for (const PartModel* part : _score.parts()) {
        if (!part->name || part->name->name.empty())
            continue;
        const auto text = _glyphLib.getTextLineByModels(QString::fromStdString(part->name->name),
                                                        *part->name->textFormat.printStyle.font);
        // Subtracting the text's own width lines the names up on the right, however long they are.
        // With a margin of 100 and a text 40 wide, x is 55.
        text->setPosition({_system.systemLayout->leftMargin - text->textWidth() - PART_NAME_GAP,
                           _systemState.getPartMetrics(*part).middle()});
        _systemView.addChild(text);
    }
}

void SystemStartBarlineEngraver::render()
{
    if (_score.staves().empty())
        return;
    const double x = _systemState.curX;
    withPen(_systemView, {.width = _appearance.lightBarlineLineThickness})
        .drawLine({x, _systemState.firstPartMetrics().top}, {x, _systemState.lastPartMetrics().bottom});
    // A system without measures still gets its line, recorded with a null measure. The staff is
    // the first one, which is why a score without staves returns early.
    recordFigure(SymbolKind::BARLINE, _system.measureSlices.empty() ? nullptr : _system.measureSlices.front(),
                 _score.staves().front(), _systemView);
}

void StaffLineEngraver::render()
{
    Graphics& graphics = withPen(_systemView, buttPen(_appearance.staffLineThickness));
    // Every system has its staff lines, and a long score has many systems.
    graphics.reserve(std::accumulate(_score.staves().begin(), _score.staves().end(), std::size_t{0},
                                     [](std::size_t lines, const StaffModel* staff) {
                                         // A negative count would turn into a huge number when
                                         // cast to `std::size_t`, hence the clamp to zero.
                                         return lines + static_cast<std::size_t>(std::max(staff->numLines, 0));
                                     }));
    for (const StaffModel* staff : _score.staves()) {
        for (int line = 0; line < staff->numLines; ++line) {
            const double y = _systemState.getStaffMetrics(*staff).top + line * _space;
            graphics.drawLine({_systemState.curX, y}, {staffLinesEnd(), y});
        }
    }
    // Taken from the part metrics, not from the lines drawn, so it is set even when no staff has
    // lines.
    _systemView.bottomStaffBottom = _systemState.lastPartMetrics().bottom;
}

void MeasureNumberEngraver::render()
{
    if (_system.measureSlices.empty() || _score.staves().empty())
        return;
    const MeasureSliceModel& measure = *_system.measureSlices.front();
    // Measure 1 needs no number, and an implicit measure does not show one.
    if (measure.implicit || measure.id == 1)
        return;

    // A copy, so that the italic stays out of the shared appearance.
    FontModel font = _appearance.wordFont;
    font.fontPosture = FontPostureType::ITALIC;
    const auto text = _glyphLib.getTextLineByModels(QString::fromStdString(numberText(measure.id)), font);
    text->setPosition({_systemState.curX, _systemState.firstPartMetrics().top - MEASURE_NUMBER_RISE});
    _systemView.addChild(text);
}

} // namespace velmora::notation
