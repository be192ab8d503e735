/*
 * Looks up beams by level and gives articulations of whatever kind as their common base.
 */
#include "notation/model/ChordMarks.h"

#include <algorithm>

namespace velmora::notation {

const ChordMarksModel ChordMarksModel::NONE;

BeamModel* BeamGroupModel::parentBeam() const
{
    // Searches by level, not by position, and gives null if the group lacks level 0.
    const auto found = std::ranges::find(beams, 0, &BeamModel::index);
    return found == beams.end() ? nullptr : *found;
}

int BeamGroupModel::numBeamLevels() const
{
    // Levels 0, 1 and 2 give 3.
    return beams.empty() ? 0 : std::ranges::max(beams, {}, &BeamModel::index)->index + 1;
}

const ArticulationModel& modelOf(const Articulation& articulation)
{
    // The explicit return type keeps this a reference into the variant; without it the lambda
    // would return a copy.
    return std::visit([](const ArticulationModel& model) -> const ArticulationModel& { return model; }, articulation);
}

} // namespace velmora::notation
