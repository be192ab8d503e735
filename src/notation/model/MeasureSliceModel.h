#pragma once

#include "notation/model/ChordSliceModel.h"
#include "notation/model/HarmonyModel.h"
#include "notation/model/MeasureMarks.h"

namespace velmora::notation {

struct SystemModel;

/// One measure across all parts. Its length follows its notes, not the time signature.
struct MeasureSliceModel {
    SystemModel* system = nullptr;
    std::vector<BeamGroupModel*> beamGroups;
    /// By rising start, one for each; never empty in a read score.
    std::vector<ChordSliceModel*> chordSlices;
    std::vector<TupletModel*> tuplets;
    std::vector<HarmonyModel> harmonies;
    std::vector<BarlineModel> barlines;
    std::vector<BoundlessDirection> boundlessDirections;
    /// The measure number, with tenths added for unnumbered measures. Ids rise through the score.
    double id = NaN;
    bool implicit = false;
    /// Pixels; NaN when the score gives none.
    double width = NaN;
    std::vector<SoundModel> sounds;
    /// Kept apart, as most measures have none and it is large.
    const PartNameDisplayModel* partNameDisplay = nullptr;
    int absoluteStartDivisionIndex = 0;

    int startDivisionIndex() const;
    /// The latest end among the first notes of its chords.
    int endDivisionIndex() const;
    int numDivisions() const { return endDivisionIndex() - startDivisionIndex(); }

    const TimeModel& timeSig() const { return chordSlices.front()->timeSig(); }

    /// Whether the measure opens with a new clef, key or time on any staff.
    bool clefChanged() const { return opensWith(&ChordModel::clefChanged); }
    bool keyChanged() const { return opensWith(&ChordModel::keySigChanged); }
    bool timeChanged() const { return opensWith(&ChordModel::timeSigChanged); }

    /// The voices with a visible chord that lasts through `division`.
    std::vector<std::uint32_t> getVoicesOnDivision(int division, const StaffModel& staff) const;
    ChordModel* getFirstChordByStaff(const StaffModel& staff) const;
    /// Searches back from `before` if that lies in this measure, else from the end.
    ChordModel* getLastPlayableChordByStaff(const StaffModel& staff, const ChordSliceModel* before = nullptr) const;

private:
    bool opensWith(bool ChordModel::*change) const;
};

} // namespace velmora::notation
