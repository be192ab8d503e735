/*
 * Turns hairpins into pairs of straight lines that meet or narrow at the quiet end. The ends come
 * from the measure slices, rounded inward to whole units; the height is chosen for that full
 * extent, and only then is the right end pulled back before words found at that height. An end
 * that lies in another system falls back to the edge of this one.
 */
#include "notation/render/engravers/marks/WedgeEngraver.h"

namespace velmora::notation {

namespace {

/// In staff spaces.
constexpr double DEFAULT_SPREAD = WedgeEngraver::DEFAULT_SPREAD;
constexpr double WEDGE_BREAK_LARGE_SPREAD = WedgeEngraver::BREAK_LARGE_SPREAD;
constexpr double WEDGE_BREAK_SMALL_SPREAD = 0.6;
constexpr double WEDGE_OUTSIDE_SYSTEM_GAP = 0.5;
constexpr double WEDGE_INK_GAP = WedgeEngraver::INK_GAP;
/// Words that would leave a hairpin shorter than this lie on it rather than after it, and do not end it.
constexpr double WEDGE_LEAST_LENGTH = 1;

} // namespace

// A wedge without a known staff, an end point or a type is skipped, so renderWedge may dereference
// the end point.
void WedgeEngraver::render()
{
    for (const WedgeModel* wedge : _system.wedges)
        if (const StaffModel* staff = _score.getStaffByIndex(wedge->staffIndex);
            staff && wedge->endPoint && wedge->type)
            renderWedge(*wedge, *staff);
}

void WedgeEngraver::renderWedge(const WedgeModel& wedge, const StaffModel& staff)
{
    const std::optional<double> start = getX(wedge.startPoint);
    const std::optional<double> endPoint = getX(*wedge.endPoint);
    const double left = std::ceil(start.value_or(contentLeft()));
    const double end = std::floor(endPoint.value_or(stateOf(*_system.measureSlices.back()).getRight()));

    const double spread = givenOr(wedge.spread, DEFAULT_SPREAD * _space);
    // Example with the default spread and a staff space of 10: a diminuendo cut by one line break
    // narrows from 15 to 6 in the first system and from 18 to 0 in the next.
    const auto opening = [&](bool isWideEnd, bool isBroken) {
        if (isBroken)
            return (isWideEnd ? WEDGE_BREAK_LARGE_SPREAD : WEDGE_BREAK_SMALL_SPREAD) * _space;
        return isWideEnd ? spread : 0;
    };
    const bool grows = wedge.type == WedgeType::CRESCENDO;
    // One of the two is always the plain spread, so this is the spread or, where the wide end is
    // cut, the break opening if that is larger.
    const double widest = std::max(opening(true, !start && !grows), opening(true, !endPoint && grows));
    const double y = getY(staff, wedge.placement == PlacementType::ABOVE, spread, {left, 0, end - left, widest});
    const double right = endBeforeWords({left, y - widest / 2, end - left, widest});

    Graphics& graphics = withPen(_systemView, buttPen(_appearance.wedgeLineThickness, qtColor(wedge.color)));
    const std::size_t firstFigure = graphics.figures().size();
    for (const double side : {-0.5, 0.5})
        graphics.drawLine({left, y + side * opening(!grows, !start)}, {right, y + side * opening(grows, !endPoint)});
    const MeasureSliceModel* measure = start ? wedge.startPoint.measureSlice : _system.measureSlices.front();
    recordFigures(SymbolKind::WEDGE, measure, &staff, _systemView, firstFigure);
}

double WedgeEngraver::endBeforeWords(const QRectF& extent) const
{
    const double gap = WEDGE_INK_GAP * _space;
    const QRectF band = extent.adjusted(0, -gap, 0, gap);
    double right = extent.right();
    for (const MeasureSliceModel* measure : _system.measureSlices) {
        const MeasureSliceState& place = stateOf(*measure);
        if (place.getRight() <= extent.left() || place.getLeft() >= extent.right())
            continue;
        // With a staff space of 10 and a left end at 100, words at 130 end the hairpin at 125.
        // Words at 112 would end it at 107, short of the least 110, and are passed over.
        for (const QRectF& words : place.words)
            if (words.intersects(band) && words.left() - gap >= extent.left() + WEDGE_LEAST_LENGTH * _space)
                right = std::min(right, std::floor(words.left() - gap));
    }
    return right;
}

std::optional<double> WedgeEngraver::getX(const WedgePointModel& point) const
{
    if (point.measureSlice->system != &_system)
        return std::nullopt;
    return stateOf(*point.measureSlice).getXForDivision(point.divisionIndex);
}

double WedgeEngraver::getY(const StaffModel& staff, bool above, double spread, const QRectF& extent) const
{
    const std::vector<QRectF> ink = inkBetween(extent.left(), extent.right());
    const double gap = WEDGE_INK_GAP * _space;
    if (const StaffModel* neighbour = staffBeside(staff, above)) {
        const double middle = _systemState.getStavesMiddleY(staff, *neighbour);
        return above ? clearBetweenStaves(*neighbour, staff, extent, middle, ink, gap)
                     : clearBetweenStaves(staff, *neighbour, extent, middle, ink, gap);
    }
    // With the default spread and a staff space of 10, the centre line starts 12.5 from the outer
    // staff line, before any shift for ink.
    const double distance = spread / 2 + WEDGE_OUTSIDE_SYSTEM_GAP * _space;
    const double y = above ? topLineY(staff) - distance : bottomLineY(staff) + distance;
    return y + shiftAwayFromInk(extent.translated(0, y - extent.center().y()), ink, above, gap);
}

} // namespace velmora::notation
