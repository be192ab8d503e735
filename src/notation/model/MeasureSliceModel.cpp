/*
 * Answers questions about one measure by walking its chord slices, and relies on their rising
 * order. The staff lookups return null when nothing matches, and the change test is built on the
 * first of them.
 */
#include "notation/model/MeasureSliceModel.h"

#include "notation/model/ScoreModel.h"

#include <algorithm>

namespace velmora::notation {

int MeasureSliceModel::startDivisionIndex() const
{
    return chordSlices.empty() ? 0 : chordSlices.front()->startDivisionIndex;
}

int MeasureSliceModel::endDivisionIndex() const
{
    // A chord at 4 whose first note lasts 2 ends at 6. All chords are compared, as a long early
    // one may outlast the last slice.
    int end = 0;
    for (const ChordSliceModel* slice : chordSlices)
        for (const ChordModel* chord : slice->chords)
            end = std::max(end, slice->startDivisionIndex + chord->notes.front()->duration);
    return end;
}

std::vector<std::uint32_t> MeasureSliceModel::getVoicesOnDivision(int division, const StaffModel& staff) const
{
    std::vector<std::uint32_t> voices;
    for (const ChordSliceModel* slice : chordSlices) {
        if (slice->startDivisionIndex > division)
            break;
        // The end is exclusive: a chord from 0 that lasts 4 counts at division 3, but not at 4.
        for (const ChordModel* chord : slice->chords)
            if (chord->staff->index == staff.index && slice->startDivisionIndex + chord->getMaxDuration() > division &&
                chord->visible() && std::ranges::find(voices, chord->voiceIndex) == voices.end())
                voices.push_back(chord->voiceIndex);
    }
    return voices;
}

ChordModel* MeasureSliceModel::getFirstChordByStaff(const StaffModel& staff) const
{
    for (const ChordSliceModel* slice : chordSlices)
        if (ChordModel* chord = slice->getFirstChordByStaff(staff))
            return chord;
    return nullptr;
}

ChordModel* MeasureSliceModel::getLastPlayableChordByStaff(const StaffModel& staff, const ChordSliceModel* before) const
{
    // If `before` is not found, the search starts at the end. Decrementing before reading keeps
    // `before` itself out of the result.
    for (auto next = std::ranges::find(chordSlices, before); next != chordSlices.begin();)
        if (ChordModel* chord = (*--next)->getPlayableChordByStaff(staff))
            return chord;
    return nullptr;
}

bool MeasureSliceModel::opensWith(bool ChordModel::*change) const
{
    // A staff without a chord here counts as unchanged.
    return std::ranges::any_of(system->score->staves(), [&](const StaffModel* staff) {
        const ChordModel* first = getFirstChordByStaff(*staff);
        return first && first->*change;
    });
}

} // namespace velmora::notation
