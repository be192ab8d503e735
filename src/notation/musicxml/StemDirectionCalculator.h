#pragma once

#include "notation/model/ScoreModel.h"

namespace velmora::notation::StemDirectionCalculator {

/// Gives a direction to every chord that lacks one, a whole beam at a time, and a stem to the unbeamed ones that need
/// it.
void calculateStemDirections(ScoreModel& score);

} // namespace velmora::notation::StemDirectionCalculator
