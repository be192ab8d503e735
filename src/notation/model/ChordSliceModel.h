#pragma once

#include "notation/model/ChordModel.h"

namespace velmora::notation {

struct MeasureSliceModel;

/// Every chord, of any part, staff and voice, that starts on one division of a measure.
struct ChordSliceModel {
    int startDivisionIndex = 0;
    /// Where its shortest chord ends, so a slice that holds a grace note has no length.
    int endDivisionIndex = 0;
    MeasureSliceModel* measureSlice = nullptr;
    /// In reading order; never empty in a read score.
    std::vector<ChordModel*> chords;

    ScoreModel& score() const;
    const TimeModel& timeSig() const { return *chords.front()->timeSig; }
    int absoluteStartDivisionIndex() const;
    int numDivisions() const { return endDivisionIndex - startDivisionIndex; }

    std::vector<ChordModel*> getChordsByStaff(const StaffModel& staff) const;
    ChordModel* getFirstChordByStaff(const StaffModel& staff) const;
    ChordModel* getPlayableChordByStaff(const StaffModel& staff) const;
};

} // namespace velmora::notation
