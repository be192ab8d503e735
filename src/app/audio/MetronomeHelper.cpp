/*
 * Looks up the accents for a time signature and turns each into the tick file of that strength,
 * first as names and then, on request, as full paths.
 */
#include "app/audio/MetronomeHelper.h"

#include "app/audio/AudioAssets.h"

#include <map>

namespace velmora::MetronomeHelper {
namespace {

using namespace AudioAssets;

/// From 1, the plain tick, to 4.
using Accents = std::vector<int>;

Accents accentsOf(const TimeSignature& signature)
{
    // Each number is one tick in playing order, and the length is the number of ticks: eight for
    // 4/4, twelve for 12/8.
    const Accents two{3, 1, 2, 1};
    const Accents three{3, 1, 1, 3, 1, 1};
    const Accents four{4, 1, 2, 1, 3, 1, 2, 1};
    const Accents six{3, 1, 1, 2, 1, 1};
    const Accents nine{3, 1, 1, 2, 1, 1, 2, 1, 1};
    const Accents twelve{4, 1, 1, 2, 1, 1, 3, 1, 1, 2, 1, 1};
    const std::map<std::pair<int, int>, Accents> bySignature{
        {{2, 2}, two},  {{2, 4}, two},     {{3, 2}, three},  {{3, 4}, three}, {{3, 8}, three},
        {{4, 2}, four}, {{4, 4}, four},    {{6, 4}, six},    {{6, 8}, six},   {{9, 4}, nine},
        {{9, 8}, nine}, {{12, 4}, twelve}, {{12, 8}, twelve}};
    const auto found = bySignature.find({signature.beats, signature.beatType});
    // A signature such as 5/4 has no entry and so gets the eight ticks of 4/4.
    return found != bySignature.end() ? found->second : four;
}

} // namespace

QStringList getTickMap(const TimeSignature& signature)
{
    constexpr std::array TICKS{METRONOME_1, METRONOME_2, METRONOME_3, METRONOME_4};
    QStringList tickMap;
    // The ticks are ordered by strength, so accent 4 at the start of 4/4 reads index 3, which is
    // METRONOME_4. An accent outside 1 to 4 would read beyond the array.
    for (const int accent : accentsOf(signature))
        tickMap.append(TICKS[accent - 1]);
    return tickMap;
}

QStringList getTickMapFileVector(const TimeSignature& signature)
{
    return getAudioAssetFiles(getTickMap(signature));
}

} // namespace velmora::MetronomeHelper
