#pragma once

#include "notation/model/ChordMarks.h"
#include "notation/model/LyricModel.h"
#include "notation/model/PartModel.h"

namespace velmora::notation {

struct ChordSliceModel;

/// The notes that share a stem in one staff and voice. In a read score a chord has at least one note, and its slice,
/// staff, clef, key and time are never null.
struct ChordModel {
    // Engraving passes over every chord of a system many times, so the fields are grouped by the passes that read
    // them, for each pass to bring in as few memory lines as it can: first what placing notes, stems and beams reads,
    // then the lyrics, then the signs in force, and last the marks, which most chords lack and which are kept apart.
    ChordSliceModel* chordSlice = nullptr;
    std::vector<NoteModel*> notes;
    StaffModel* staff = nullptr;
    /// An unbeamed chord without one has no stem.
    std::optional<StemModel> stem;
    /// Engraving may turn it.
    std::optional<DirectionType> stemDirection;
    std::uint32_t voiceIndex = 0;
    BeamGroupModel* beamGroup = nullptr;
    /// Pixels that engraving adds to the stem under a beam across two staves.
    double stemAddin = NaN;
    std::vector<LyricModel*> lyrics;

    ClefModel* clef = nullptr;
    KeyModel* keySig = nullptr;
    TimeModel* timeSig = nullptr;
    /// Null while the chord has none.
    ChordMarksModel* marks = nullptr;
    /// The record is another than that of the staff's previous chord, even if it says the same.
    bool clefChanged = false;
    bool keySigChanged = false;
    bool timeSigChanged = false;

    const ChordMarksModel& marksOrNone() const { return marks ? *marks : ChordMarksModel::NONE; }
    bool visible() const;
    /// Whether there is anything to strike: a printed note that is not a rest.
    bool isPlayable() const;
    /// Kept from the first call on.
    const std::vector<NoteModel*>& visibleNonRestNotes() const;
    int getMaxDuration() const;
    ChordModel* getPreviousPlayableChordByStaff(const StaffModel& otherStaff) const;

private:
    enum class Strikable : std::uint8_t { UNKNOWN, ALL, SOME };

    mutable Strikable _strikable = Strikable::UNKNOWN;
    /// Filled only when some notes are not strikable; otherwise the list is `notes` itself.
    mutable std::vector<NoteModel*> _visibleNonRestNotes;
};

/// The top and the bottom staff that any of `chords`, at least one, stands on.
std::pair<const StaffModel*, const StaffModel*> outerStaves(const std::vector<ChordModel*>& chords);

} // namespace velmora::notation
