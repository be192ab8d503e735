#include "notation/render/state/SystemState.h"

#include <algorithm>
#include <cmath>

namespace velmora::notation {

SystemState::SystemState(const SystemModel& system)
    : _staffLineSpace(system.score->appearance.staffLineSpace), _staves(system.score->staves().size())
{
    double y = 0;
    for (const StaffModel* staff : system.score->staves()) {
        const double bottom = y + std::max(staff->numLines - 1, 0) * _staffLineSpace;
        _staves.at(staff->index) = {y, bottom};
        y = bottom + staff->part->staffLayout->staffDistance;
    }
    if (const auto& parts = system.score->parts(); !parts.empty()) {
        _firstPart = getPartMetrics(*parts.front());
        _lastPart = getPartMetrics(*parts.back());
    }
}

StaffMetrics SystemState::getStaffMetrics(const StaffModel& staff) const
{
    return staff.index < std::ssize(_staves) ? _staves[staff.index] : StaffMetrics();
}

PartMetrics SystemState::getPartMetrics(const PartModel& part) const
{
    if (part.staves.empty())
        return {};
    return {getStaffMetrics(*part.staves.front()).top, getStaffMetrics(*part.staves.back()).bottom};
}

double SystemState::getLineY(const StaffModel& staff, double line) const
{
    return std::floor(getStaffMetrics(staff).top + _staffLineSpace * (staff.numLines - line));
}

double SystemState::getStavesMiddleY(const StaffModel& first, const StaffModel& second) const
{
    const StaffModel& upper = first.index < second.index ? first : second;
    const StaffModel& lower = first.index < second.index ? second : first;
    return (getLineY(upper, 1) + getLineY(lower, lower.numLines)) / 2;
}

} // namespace velmora::notation
