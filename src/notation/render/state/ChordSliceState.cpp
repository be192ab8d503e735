/*
 * Tracks how far each staff of a chord slice is filled to the right and which staff positions are
 * taken. A new state gets one usage record per staff, with extremities from the system's staff
 * metrics, so the system's state has to be obtainable first.
 */
#include "notation/render/state/ChordSliceState.h"

#include "notation/model/EngravoError.h"
#include "notation/render/EngravoLocator.h"

#include <cmath>
#include <stdexcept>

namespace velmora::notation {

namespace {

void requireForward(double from, double to)
{
    // Written as a negation so that NaN on either side throws as well.
    if (!(from <= to))
        throw std::runtime_error("Moving the X cursor in a negative direction is not supported.");
}

} // namespace

double XCursor::getXByStaff(const StaffModel& staff) const
{
    return _xByStaff.value(staff.index, NaN);
}

void XCursor::setXByStaff(const StaffModel& staff, double x)
{
    // An index outside the array reads as NaN and throws here, before the write below could use
    // it.
    requireForward(getXByStaff(staff), x);
    _xByStaff[staff.index] = x;
    _max = std::max(_max, x);
}

void XCursor::setXForAllStaves(double x)
{
    // Checking against the farthest staff is enough to keep the others from moving left.
    requireForward(_max, x);
    std::ranges::fill(_xByStaff, _max = x);
}

void StaffSpaceUsage::setLineUsed(double line)
{
    if (!isLineUsed(line))
        _usedSpaces.push_back(line);
}

double StaffSpaceUsage::getNearestVacantLineSpace(double line, bool upward) const
{
    const double step = upward ? 1 : -1;
    // A line starts half a step away: from 3 upward it tries 3.5, then 4.5, and gives up at 5.5.
    for (double space = line == std::floor(line) ? line + step / 2 : line; space > 1 && space < 5; space += step)
        if (!isLineUsed(space))
            return space;
    return NaN;
}

ChordSliceState::ChordSliceState(const ChordSliceModel& slice, EngravoLocator& locator)
    : xCursor(std::ssize(slice.score().staves())), _slice(slice), _locator(locator),
      _usageByStaff(std::ssize(slice.score().staves()))
{
    const SystemState& system = locator.getStateBySystem(*slice.measureSlice->system);
    for (const StaffModel* staff : slice.score().staves()) {
        const auto [top, bottom] = system.getStaffMetrics(*staff);
        setStaffUsage({top, bottom}, *staff);
    }
}

void ChordSliceState::setStaffUsage(StaffSpaceUsage usage, const StaffModel& staff)
{
    std::optional<StaffSpaceUsage>& known = _usageByStaff[staff.index];
    if (known)
        throw EngravoRenderError("Staff usage object already exists for index " + numberText(staff.index));
    known = std::move(usage);
}

double ChordSliceState::getXRelativeToSystem() const
{
    const ChordSliceView* view = _locator.findViewByChordSlice(_slice);
    // Without a view the anchor counts from 0.
    return (view ? view->x() : 0) + xAnchor;
}

} // namespace velmora::notation
