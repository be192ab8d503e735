#pragma once

#include "notation/model/ChordMarks.h"
#include "notation/model/LyricModel.h"
#include "notation/model/PartModel.h"

namespace velmora::notation {

struct ChordSliceModel;

/// The notes that share a stem in one staff and voice. In a read score a chord has at least one note, and its slice,
/// staff, clef, key and time are never null.
struct ChordModel {
    ClefModel* clef = nullptr;
    KeyModel* keySig = nullptr;
    TimeModel* timeSig = nullptr;
    /// The record is another than that of the staff's previous chord, even if it says the same.
    bool clefChanged = false;
    bool keySigChanged = false;
    bool timeSigChanged = false;

    ChordSliceModel* chordSlice = nullptr;
    std::vector<NoteModel*> notes;
    StaffModel* staff = nullptr;
    /// An unbeamed chord without one has no stem.
    std::optional<StemModel> stem;
    /// Engraving may turn it.
    std::optional<DirectionType> stemDirection;
    std::uint32_t voiceIndex = 0;
    BeamGroupModel* beamGroup = nullptr;
    std::vector<LyricModel*> lyrics;
    TechnicalModel technical;
    std::vector<IOrnamentModel*> ornaments;
    std::vector<Articulation> articulations;
    std::optional<FermataModel> fermata;
    /// Pixels that engraving adds to the stem under a beam across two staves.
    double stemAddin = NaN;

    bool visible() const;
    /// Whether there is anything to strike: a printed note that is not a rest.
    bool isPlayable() const;
    /// Kept from the first call on.
    const std::vector<NoteModel*>& visibleNonRestNotes() const;
    int getMaxDuration() const;
    ChordModel* getPreviousPlayableChordByStaff(const StaffModel& otherStaff) const;

private:
    mutable std::vector<NoteModel*> _visibleNonRestNotes;
};

/// The top and the bottom staff that any of `chords`, at least one, stands on.
std::pair<const StaffModel*, const StaffModel*> outerStaves(const std::vector<ChordModel*>& chords);

} // namespace velmora::notation
