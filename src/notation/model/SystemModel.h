#pragma once

#include "notation/model/MeasureSliceModel.h"

namespace velmora::notation {

/// One line of music. A tie, wedge or lyric extension that crosses a line break is listed on both sides of it.
struct SystemModel {
    int index = 0;
    std::vector<MeasureSliceModel*> measureSlices;
    ScoreModel* score = nullptr;
    std::vector<HammerPullModel*> hammerPulls;
    SystemLayoutModel* systemLayout = nullptr;
    std::vector<WedgeModel*> wedges;
    std::vector<TieModel*> ties;
    std::vector<LyricModel*> lyricExtensions;

    /// Looks in the first measure only.
    ChordModel* getFirstChordByStaff(const StaffModel& staff) const;
    /// Searches back from `before` if that lies in this system, else from the end.
    ChordModel* getLastPlayableChordByStaff(const StaffModel& staff, const ChordSliceModel* before = nullptr) const;
};

} // namespace velmora::notation
