#include "notation/render/engravers/EngraverBase.h"

#include "platform/display/Geometry.h"

#include <algorithm>
#include <span>

namespace velmora::notation {

void EngraverBase::record(SymbolKind kind, const MeasureSliceModel* measure, const StaffModel* staff,
                          const DisplayNode& node) const
{
    if (_locator.recordsSymbols())
        _systemState.symbols.push_back({.kind = kind, .measure = measure, .staff = staff, .node = &node});
}

void EngraverBase::recordFigures(SymbolKind kind, const MeasureSliceModel* measure, const StaffModel* staff,
                                 DisplayNode& node, std::size_t first) const
{
    if (!_locator.recordsSymbols())
        return;
    QRectF box;
    for (const Graphics::Figure& figure : std::span(node.graphics().figures()).subspan(first))
        box = unite(box, figure.bounds);
    _systemState.symbols.push_back({.kind = kind, .measure = measure, .staff = staff, .node = &node, .figure = box});
}

double SystemEngraverBase::staffLinesEnd() const
{
    const PageLayoutModel& page = _appearance.pageLayout;
    return page.pageWidth - page.pageLeftMargin - page.pageRightMargin - _system.systemLayout->rightMargin;
}

const StaffModel* SystemEngraverBase::staffBeside(const StaffModel& staff, bool above) const
{
    const auto& staves = _score.staves();
    const auto place = std::ranges::find(staves, &staff) - staves.begin() + (above ? -1 : 1);
    return place >= 0 && place < std::ssize(staves) ? staves[place] : nullptr;
}

double SystemEngraverBase::shiftClearOfStaves(const QRectF& box, const StaffModel& staff, double gap) const
{
    const StaffMetrics own = _systemState.getStaffMetrics(staff);
    const bool above = box.center().y() < own.middle();
    const StaffModel* neighbour = staffBeside(staff, above);
    const std::optional<StaffMetrics> next =
        neighbour ? std::optional(_systemState.getStaffMetrics(*neighbour)) : std::nullopt;
    if (above) {
        double shift = std::min(own.top - gap - box.bottom(), 0.0);
        if (next && box.top() + shift < next->bottom + gap)
            shift = std::min(next->bottom + gap - box.top(), own.top - gap - box.bottom());
        return shift;
    }
    double shift = std::max(own.bottom + gap - box.top(), 0.0);
    if (next && box.bottom() + shift > next->top - gap)
        shift = std::max(next->top - gap - box.bottom(), own.bottom + gap - box.top());
    return shift;
}

bool SystemEngraverBase::isClearOfStaves(const QRectF& box, double gap) const
{
    return std::ranges::none_of(_score.staves(), [&](const StaffModel* staff) {
        const StaffMetrics lines = _systemState.getStaffMetrics(*staff);
        return box.bottom() > lines.top - gap && box.top() < lines.bottom + gap;
    });
}

void SystemEngraverBase::standClear(DisplayNode& mark, const StaffModel& staff, const MeasureSliceModel& measure,
                                    MarksInLine& line) const
{
    mark.setY(mark.y() + shiftClearOfStaves(mark.boundsInParent(), staff, TEXT_STAFF_CLEARANCE * _space));
    const QRectF box = mark.boundsInParent();
    mark.setX(mark.x() + line.keepClear(staff, box, stateOf(measure).getRight() - box.center().x()));
}

double MarksInLine::keepClear(const StaffModel& staff, const QRectF& box, double limit)
{
    const auto line = std::ranges::find_if(_lines, [&](const Last& last) {
        return last.staff == &staff && last.box.top() < box.bottom() && box.top() < last.box.bottom();
    });
    if (line == _lines.end()) {
        _lines.push_back({&staff, box});
        return 0;
    }
    // A mark read out of order, left of the last, is left where it is.
    const double wanted = box.left() >= line->box.left() ? line->box.right() + _gap - box.left() : 0;
    const double shift = std::clamp(wanted, 0.0, std::max(limit, 0.0));
    if (box.right() + shift > line->box.right())
        line->box = box.translated(shift, 0);
    return shift;
}

void ChordSliceEngraverBase::addToChord(const ChordModel& chord, const std::shared_ptr<DisplayNode>& node) const
{
    stateOf(chord).metrics.augmentBoundsByView(_sliceView.addChild(node));
}

std::size_t countVoicesAt(const ChordModel& chord)
{
    const ChordSliceModel& slice = *chord.chordSlice;
    return slice.measureSlice->getVoicesOnDivision(slice.startDivisionIndex, *chord.staff).size();
}

bool isLowerVoiceAt(const ChordModel& chord)
{
    const ChordSliceModel& slice = *chord.chordSlice;
    const auto voices = slice.measureSlice->getVoicesOnDivision(slice.startDivisionIndex, *chord.staff);
    return std::ranges::count_if(voices, [&](std::uint32_t voice) { return voice < chord.voiceIndex; }) % 2 == 1;
}

void placeFromLeft(DisplayNode& symbol, double left, double y)
{
    symbol.setPosition({left + symbol.width() / 2, y});
}

Graphics& withPen(DisplayNode& node, const Pen& pen)
{
    Graphics& graphics = node.graphics();
    graphics.setPen(pen);
    graphics.clearFill();
    return graphics;
}

Graphics& withFill(DisplayNode& node, const QColor& color)
{
    Graphics& graphics = node.graphics();
    graphics.clearPen();
    graphics.setFill(color);
    return graphics;
}

} // namespace velmora::notation
