#include "app/audio/CountInHelper.h"

#include <map>

namespace velmora::CountInHelper {

using namespace AudioAssets;

QStringList getCountInPlan(const TimeSignature& signature)
{
    const QStringList inTwo{VOICE_ONE, VOICE_TWO, VOICE_SET, VOICE_GO};
    const QStringList inThree{VOICE_ONE, VOICE_TWO, VOICE_THREE, VOICE_ONE, VOICE_SET, VOICE_GO};
    const QStringList inFour{VOICE_ONE, VOICE_TWO, VOICE_THREE, VOICE_FOUR, VOICE_ONE, VOICE_TWO, VOICE_SET, VOICE_GO};
    const std::map<std::pair<int, int>, QStringList> bySignature{
        {{2, 2}, inTwo}, {{2, 4}, inTwo}, {{3, 2}, inThree}, {{3, 4}, inThree}, {{4, 2}, inFour}, {{4, 4}, inFour},
        {{6, 4}, inTwo}, {{6, 8}, inTwo}, {{9, 8}, inThree}, {{12, 4}, inFour}, {{12, 8}, inFour}};
    const auto found = bySignature.find({signature.beats, signature.beatType});
    return found != bySignature.end() ? found->second : inFour;
}

} // namespace velmora::CountInHelper
