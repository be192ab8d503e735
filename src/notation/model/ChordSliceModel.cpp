/*
 * Places a slice within the score and finds its chords on a given staff. Staves are compared by
 * address, so an equal copy of a staff matches nothing.
 */
#include "notation/model/ChordSliceModel.h"

#include "notation/model/SystemModel.h"

#include <algorithm>

namespace velmora::notation {

ScoreModel& ChordSliceModel::score() const
{
    return *measureSlice->system->score;
}

int ChordSliceModel::absoluteStartDivisionIndex() const
{
    // A measure that starts at 96 and a slice at 24 within it give 120.
    return measureSlice->absoluteStartDivisionIndex + startDivisionIndex;
}

std::vector<ChordModel*> ChordSliceModel::getChordsByStaff(const StaffModel& staff) const
{
    std::vector<ChordModel*> found;
    std::ranges::copy_if(chords, std::back_inserter(found), [&](const auto* chord) { return chord->staff == &staff; });
    return found;
}

ChordModel* ChordSliceModel::getFirstChordByStaff(const StaffModel& staff) const
{
    const auto found = std::ranges::find(chords, &staff, &ChordModel::staff);
    return found == chords.end() ? nullptr : *found;
}

ChordModel* ChordSliceModel::getPlayableChordByStaff(const StaffModel& staff) const
{
    // The staff's first chord may be a rest in one voice, so the search goes on to a later one
    // that can be struck, and gives null if there is none.
    for (ChordModel* chord : chords)
        if (chord->staff == &staff && chord->isPlayable())
            return chord;
    return nullptr;
}

} // namespace velmora::notation
