/*
 * Finds the spoken count-in for a time signature by its beats and beat type together, so that 6/4
 * and 6/8 are separate entries.
 */
#include "app/audio/CountInHelper.h"

#include <map>

namespace velmora::CountInHelper {

QStringList getCountInPlan(const TimeSignature& signature)
{
    const std::map<std::pair<int, int>, QStringList> bySignature{
        {{2, 2}, COUNT_IN_2_2}, {{2, 4}, COUNT_IN_2_4},   {{3, 2}, COUNT_IN_3_2},  {{3, 4}, COUNT_IN_3_4},
        {{4, 2}, COUNT_IN_4_2}, {{4, 4}, COUNT_IN_4_4},   {{6, 4}, COUNT_IN_6_4},  {{6, 8}, COUNT_IN_6_8},
        {{9, 8}, COUNT_IN_9_8}, {{12, 4}, COUNT_IN_12_4}, {{12, 8}, COUNT_IN_12_8}};
    const auto found = bySignature.find({signature.beats, signature.beatType});
    // For example, 3/8 has no entry and is counted in with the eight words of 4/4.
    return found != bySignature.end() ? found->second : COUNT_IN_4_4;
}

} // namespace velmora::CountInHelper
