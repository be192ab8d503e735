/*
 * Finds a staff's chords within one line of music by passing the question on to its measures, from
 * the last one backwards when the last playable chord is wanted.
 */
#include "notation/model/SystemModel.h"

#include <algorithm>

namespace velmora::notation {

ChordModel* SystemModel::getFirstChordByStaff(const StaffModel& staff) const
{
    return measureSlices.empty() ? nullptr : measureSlices.front()->getFirstChordByStaff(staff);
}

ChordModel* SystemModel::getLastPlayableChordByStaff(const StaffModel& staff, const ChordSliceModel* before) const
{
    const bool startsHere = before && before->measureSlice->system == this;
    // The first measure with a greater id, so that the walk back begins with the measure of
    // `before` itself. The ids must ascend within the system.
    auto next = startsHere
                    ? std::ranges::upper_bound(measureSlices, before->measureSlice->id, {}, &MeasureSliceModel::id)
                    : measureSlices.end();
    while (next != measureSlices.begin())
        if (ChordModel* chord = (*--next)->getLastPlayableChordByStaff(staff, before))
            return chord;
    return nullptr;
}

} // namespace velmora::notation
