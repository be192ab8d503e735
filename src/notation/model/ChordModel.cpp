/*
 * Answers what a chord shows and sounds by scanning its notes. Rests and unprinted notes do not
 * count as strikable, and the list of strikable notes is worked out once and kept.
 */
#include "notation/model/ChordModel.h"

#include "notation/model/ScoreModel.h"

#include <algorithm>

namespace velmora::notation {

namespace {

bool isStrikable(const NoteModel* note)
{
    return note->printObject && !note->isRest;
}

} // namespace

bool ChordModel::visible() const
{
    // A printed rest makes a chord visible but not playable.
    return std::ranges::any_of(notes, &NoteModel::printObject);
}

bool ChordModel::isPlayable() const
{
    return std::ranges::any_of(notes, isStrikable);
}

const std::vector<NoteModel*>& ChordModel::visibleNonRestNotes() const
{
    // Decided on the first call, so the notes and their flags must not change afterwards. A chord
    // without notes counts as ALL and returns its own empty list.
    if (_strikable == Strikable::UNKNOWN) {
        _strikable = std::ranges::all_of(notes, isStrikable) ? Strikable::ALL : Strikable::SOME;
        if (_strikable == Strikable::SOME)
            std::ranges::copy_if(notes, std::back_inserter(_visibleNonRestNotes), isStrikable);
    }
    return _strikable == Strikable::ALL ? notes : _visibleNonRestNotes;
}

int ChordModel::getMaxDuration() const
{
    return notes.empty() ? 0 : std::ranges::max(notes, {}, &NoteModel::duration)->duration;
}

ChordModel* ChordModel::getPreviousPlayableChordByStaff(const StaffModel& otherStaff) const
{
    return chordSlice->score().getLastPlayableChordByStaff(otherStaff, chordSlice);
}

std::pair<const StaffModel*, const StaffModel*> outerStaves(const std::vector<ChordModel*>& chords)
{
    // Staff indices 1, 0, 1 give staves 0 and 1; chords on a single staff give that staff twice.
    const auto [upper, lower] =
        std::ranges::minmax(chords, {}, [](const ChordModel* chord) { return chord->staff->index; });
    return {upper->staff, lower->staff};
}

} // namespace velmora::notation
