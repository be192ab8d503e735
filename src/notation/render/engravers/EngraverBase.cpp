/*
 * Gives the engraving passes their shared tools for keeping marks clear of staves, notes and each
 * other. `inkOf` collects boxes around what a measure draws, in the system's coordinates, and
 * `shiftClearOfInk` works out how far a mark's box must move to leave them. `standClear` chains
 * the steps for a text mark: off the staves, off the ink, then off the mark before it on its line,
 * which MarksInLine remembers between calls. The rest notes drawn symbols for the locator, sorts
 * voices into upper and lower, and prepares a node's pen or fill.
 */
#include "notation/render/engravers/EngraverBase.h"

#include "platform/display/Geometry.h"

#include <algorithm>
#include <span>

namespace velmora::notation {

namespace {

enum class Away { UP, DOWN, RIGHT };

/// How far to move a mark whose ink is `box` that way (up is negative), so that it keeps `gap` from every box of
/// `ink` that it would touch.
double shiftClearOfInk(const QRectF& box, const std::vector<QRectF>& ink, Away away, double gap)
{
    const bool vertical = away != Away::RIGHT;
    double shift = 0;
    // Each step moves the mark past at least one piece of ink that it touched, so the steps end.
    for (std::size_t step = 0; step <= ink.size(); ++step) {
        const QRectF moved = vertical ? box.translated(0, shift) : box.translated(shift, 0);
        const QRectF reach = moved.adjusted(-gap, -gap, gap, gap);
        // Stays empty when nothing is touched at this position, which ends the search.
        std::optional<double> past;
        for (const QRectF& piece : ink) {
            if (piece.right() <= reach.left() || piece.left() >= reach.right() || piece.bottom() <= reach.top() ||
                piece.top() >= reach.bottom())
                continue;
            // Moving up, a box from 10 to 14 with a gap of 1 and a piece whose top is 12 needs 12
            // - 1 - 14 = -3. It then ends at 11, exactly the gap away, which the strict test above
            // no longer counts as touching.
            const double needed = away == Away::UP     ? piece.top() - gap - moved.bottom()
                                  : away == Away::DOWN ? piece.bottom() + gap - moved.top()
                                                       : piece.right() + gap - moved.left();
            // The farthest move wins, so one step clears every piece touched here. The new
            // position may touch others, which the next step finds.
            past = away == Away::UP ? std::min(past.value_or(0), needed) : std::max(past.value_or(0), needed);
        }
        if (!past)
            return shift;
        shift += *past;
    }
    return shift;
}

} // namespace

void EngraverBase::record(SymbolKind kind, const MeasureSliceModel* measure, const StaffModel* staff,
                          const DisplayNode& node) const
{
    if (_locator.recordsSymbols())
        _systemState.symbols.push_back({.kind = kind, .measure = measure, .staff = staff, .node = &node});
}

void EngraverBase::recordFigures(SymbolKind kind, const MeasureSliceModel* measure, const StaffModel* staff,
                                 DisplayNode& node, std::size_t first) const
{
    if (_locator.recordsSymbols())
        _systemState.symbols.push_back(
            {.kind = kind, .measure = measure, .staff = staff, .node = &node, .figure = boundsOfFigures(node, first)});
}

QRectF boundsOfFigures(DisplayNode& node, std::size_t first)
{
    // `first` may equal the number of figures, which gives an empty box, but must not exceed it.
    QRectF box;
    for (const Graphics::Figure& figure : std::span(node.graphics().figures()).subspan(first))
        box = unite(box, figure.bounds);
    return box;
}

double SystemEngraverBase::staffLinesEnd() const
{
    const PageLayoutModel& page = _appearance.pageLayout;
    // A page 1000 wide with margins of 50 on either side and a system right margin of 20 gives
    // 880.
    return page.pageWidth - page.pageLeftMargin - page.pageRightMargin - _system.systemLayout->rightMargin;
}

const StaffModel* SystemEngraverBase::staffBeside(const StaffModel& staff, bool above) const
{
    const auto& staves = _score.staves();
    // The staff must be one of the score's: for any other, the search would yield the end of the
    // list as its place.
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
        // A mark that comes too near the staff above is brought back down, but no nearer to its
        // own staff than `gap`. With own.top 0, next->bottom -30 and a gap of 5, a box from -40 to
        // -30 moves by min(15, 25) = 15 and stands from -25 to -15.
        if (next && box.top() + shift < next->bottom + gap)
            shift = std::min(next->bottom + gap - box.top(), own.top - gap - box.bottom());
        return shift;
    }
    // The same with the signs turned round. A mark centred exactly on the middle of its staff also
    // comes here and goes below.
    double shift = std::max(own.bottom + gap - box.top(), 0.0);
    if (next && box.bottom() + shift > next->top - gap)
        shift = std::max(next->top - gap - box.bottom(), own.bottom + gap - box.top());
    return shift;
}

bool SystemEngraverBase::isClearOfStaves(const QRectF& box, double gap) const
{
    // Only heights are compared, so a box counts as near a staff wherever it stands along it. A
    // distance of exactly `gap` is clear.
    return std::ranges::none_of(_score.staves(), [&](const StaffModel* staff) {
        const StaffMetrics lines = _systemState.getStaffMetrics(*staff);
        return box.bottom() > lines.top - gap && box.top() < lines.bottom + gap;
    });
}

void SystemEngraverBase::standClear(DisplayNode& mark, const StaffModel& staff, const MeasureSliceModel& measure,
                                    MarksInLine& line) const
{
    const double clearance = TEXT_STAFF_CLEARANCE * _space;
    // This comes first because `keepClearOfInk` refuses to move a mark up or down while it is
    // still too near a staff.
    mark.setY(mark.y() + shiftClearOfStaves(mark.boundsInParent(), staff, clearance));
    const bool above = mark.boundsInParent().center().y() < _systemState.getStaffMetrics(staff).middle();
    keepClearOfInk(mark, inkOf(measure), above, stateOf(measure).getRight(), clearance);
    // Read again, since the steps above may have moved the mark. With the measure ending at 200
    // and the middle of the mark at 170, it may go 30 to the right at most.
    const QRectF box = mark.boundsInParent();
    mark.setX(mark.x() + line.keepClear(staff, box, stateOf(measure).getRight() - box.center().x()));
}

void SystemEngraverBase::keepClearOfInk(DisplayNode& mark, const std::vector<QRectF>& ink, bool above,
                                        double measureRight, double gap) const
{
    // The test below unites the old and the new box, so that a move which would jump right across
    // a staff is refused as well. If neither way is open, the mark stays where it is and touches
    // the ink.
    const QRectF box = mark.boundsInParent();
    // Off the notes, but not onto or past the next staff. Between two staves that leave no room, the mark moves on
    // along the line instead, as far as its middle stays in its measure.
    if (const double shift = shiftClearOfInk(box, ink, above ? Away::UP : Away::DOWN, gap);
        isClearOfStaves(box.united(box.translated(0, shift)), gap)) {
        mark.setY(mark.y() + shift);
    } else if (const double along = shiftClearOfInk(box, ink, Away::RIGHT, gap);
               box.center().x() + along <= measureRight) {
        mark.setX(mark.x() + along);
    }
}

double SystemEngraverBase::shiftAwayFromInk(const QRectF& box, const std::vector<QRectF>& ink, bool up, double gap)
{
    return shiftClearOfInk(box, ink, up ? Away::UP : Away::DOWN, gap);
}

// Of `box`, only the left and right edges and the height count; its own y is not read.
double SystemEngraverBase::clearBetweenStaves(const StaffModel& upper, const StaffModel& lower, QRectF box,
                                              double wanted, const std::vector<QRectF>& ink, double gap) const
{
    const double upperBottom = _systemState.getStaffMetrics(upper).bottom;
    const double lowerTop = _systemState.getStaffMetrics(lower).top;
    const double middle = (upperBottom + lowerTop) / 2;
    // The free room, which starts as the whole gap between the staves and shrinks with each piece
    // that reaches into it.
    double top = upperBottom;
    double bottom = lowerTop;
    for (const QRectF& piece : ink) {
        if (piece.right() <= box.left() || piece.left() >= box.right() || piece.bottom() <= upperBottom ||
            piece.top() >= lowerTop)
            continue;
        // What reaches out of a staff belongs to it, and what floats in the gap to the nearer staff.
        const bool ofUpper = piece.top() <= upperBottom || (piece.bottom() < lowerTop && piece.center().y() < middle);
        if (ofUpper)
            top = std::max(top, piece.bottom());
        else
            bottom = std::min(bottom, piece.top());
    }
    const double half = box.height() / 2;
    // With room from 55 to 100, a height of 20 and a gap of 5, the centre may lie from 70 to 85,
    // so a wanted 65 becomes 70. The test also keeps the lower limit of the clamp from exceeding
    // the upper one. A room of 25 gives its middle, and one under 20 gives `wanted`.
    if (bottom - top >= box.height() + 2 * gap)
        return std::clamp(wanted, top + gap + half, bottom - gap - half);
    return bottom - top >= box.height() ? (top + bottom) / 2 : wanted;
}

std::vector<QRectF> SystemEngraverBase::inkBetween(double left, double right) const
{
    std::vector<QRectF> ink;
    for (const MeasureSliceModel* measure : _system.measureSlices) {
        const MeasureSliceState& place = stateOf(*measure);
        // A measure that only touches the range at its edge is left out. One that reaches in gives
        // all its ink, including pieces outside the range.
        if (place.getRight() > left && place.getLeft() < right)
            std::ranges::move(inkOf(*measure), std::back_inserter(ink));
    }
    return ink;
}

std::vector<QRectF> SystemEngraverBase::inkOf(const MeasureSliceModel& measure) const
{
    std::vector<QRectF> ink = stateOf(measure).marks;
    for (const ChordSliceModel* slice : measure.chordSlices) {
        DisplayNode& view = *_locator.findViewByChordSlice(*slice);
        // The slice's boxes are relative to its view, so the slices must already stand at their
        // places in the system when this is called.
        const QPointF origin = view.position();
        for (const auto& child : view.children())
            if (child->isVisible())
                ink.push_back(child->boundsInParent().translated(origin));
        for (const Graphics::Figure& figure : view.graphics().figures())
            ink.push_back(figure.bounds.translated(origin));
        for (const ChordModel* chord : slice->chords)
            if (const auto& stem = stateOf(*chord).metrics.stemMetrics)
                ink.push_back(stem->getRect().translated(origin));
    }
    // A beam runs between the tips of its stems, and its levels lie inside them, toward the notes.
    for (const BeamGroupModel* group : measure.beamGroups) {
        // Stays empty for a beam whose chords have no stems, which then adds no box.
        std::optional<QRectF> tips;
        bool up = false;
        bool down = false;
        for (const ChordModel* chord : group->parentBeam()->chords) {
            if (const auto& stem = stateOf(*chord).metrics.stemMetrics) {
                const QPointF tip = stem->flagTip() + sliceOrigin(*chord);
                // The edges are compared one by one because a single tip is a box without size,
                // which QRectF's own union would drop.
                tips = tips ? QRectF(QPointF(std::min(tips->left(), tip.x()), std::min(tips->top(), tip.y())),
                                     QPointF(std::max(tips->right(), tip.x()), std::max(tips->bottom(), tip.y())))
                            : QRectF(tip, tip);
                (stem->up ? up : down) = true;
            }
        }
        if (tips) {
            // Two levels of thickness 5 count as 2 * 2 * 5 = 20. Stems up extend the box down by
            // that much, stems down extend it up, and a beam with both kinds extends both ways.
            const double levels = group->numBeamLevels() * 2 * _appearance.beamLineThickness;
            ink.push_back(tips->adjusted(0, down ? -levels : 0, 0, up ? levels : 0));
        }
    }
    return ink;
}

double MarksInLine::keepClear(const StaffModel& staff, const QRectF& box, double limit)
{
    // A staff can have several lines at once, one for each height at which its marks stand.
    const auto line = std::ranges::find_if(_lines, [&](const Last& last) {
        return last.staff == &staff && last.box.top() < box.bottom() && box.top() < last.box.bottom();
    });
    if (line == _lines.end()) {
        _lines.push_back({&staff, box});
        return 0;
    }
    // A mark read out of order, left of the last, is left where it is.
    const double wanted = box.left() >= line->box.left() ? line->box.right() + _gap - box.left() : 0;
    // If the last mark ends at 100, the gap is 5 and this one starts at 90, it wants to move 15; a
    // limit of 8 allows only 8, and the two still overlap. A negative limit counts as 0, so a mark
    // is never moved left.
    const double shift = std::clamp(wanted, 0.0, std::max(limit, 0.0));
    // A mark that ends before the last one does not replace it, or the next mark could run into
    // the longer one.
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
    // With voices 1, 2 and 3 sounding, none comes before 1, one before 2 and two before 3, so only
    // voice 2 is a lower one. The order of the list does not matter.
    return std::ranges::count_if(voices, [&](std::uint32_t voice) { return voice < chord.voiceIndex; }) % 2 == 1;
}

void placeFromLeft(DisplayNode& symbol, double left, double y)
{
    // The width is read now, so the symbol must have its final content before it is placed.
    symbol.setPosition({left + symbol.width() / 2, y});
}

Graphics& withPen(DisplayNode& node, const Pen& pen)
{
    Graphics& graphics = node.graphics();
    graphics.setPen(pen);
    // The node's graphics may still hold a fill from an earlier call, which would otherwise colour
    // the shapes drawn next.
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
