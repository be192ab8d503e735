/*
 * Picks the words of a count-in, works out their speed, hands both to the engine and passes the
 * engine's completion signal on to the bus. Starting makes sure that the listener exists, stops a
 * running count-in, and sets the words before the engine begins.
 */
#include "app/audio/CountInManager.h"

#include "app/audio/CountInHelper.h"
#include "app/data/events/PerformanceEvents.h"

namespace velmora {
namespace {

/// At this tempo and below, two full measures would try the learner's patience.
constexpr std::uint32_t SLOW_TEMPO = 50;

QStringList planFor(const TimeSignature& signature, std::uint32_t tempo, bool shortCountIn)
{
    // The short form takes precedence over the tempo, so a short count-in at 40 is still the
    // two-word one.
    if (shortCountIn)
        return CountInHelper::COUNT_IN_REPLAY;
    return tempo <= SLOW_TEMPO ? CountInHelper::COUNT_IN_QUICK : CountInHelper::getCountInPlan(signature);
}

} // namespace

void CountInManager::init()
{
    // Without this check each start would add another listener.
    if (!_completion.isActive())
        _completion = _midi.listen(VelmoraJUCEEvent::COUNT_IN_COMPLETE,
                                   [this] { _bus.dispatch(CountInPerformanceEvent::COUNT_IN_COMPLETE); });
}

void CountInManager::start(const TimeSignature& signature, double tempo, bool shortCountIn)
{
    init();
    stop();
    const std::uint32_t wholeTempo = toUint(tempo);
    // A compound metre is counted in groups of three.
    const std::uint32_t wordsPerMinute = signature.maxSubdivisions() == 3 ? wholeTempo / 3 : wholeTempo;
    _midi.setCountInMap(CountInHelper::convertTickMapToAssetFileVector(planFor(signature, wholeTempo, shortCountIn)));
    // A tempo of 120 with three subdivisions gives 40 words per minute, yet the slow test above
    // saw 120 and chose the full plan. Integer division can turn a tiny tempo into 0, hence the
    // lower limit of 1.
    _midi.startCountIn(std::max(wordsPerMinute, 1U));
}

QStringList CountInManager::addMetronomeTicks(const QStringList& files, std::uint32_t count)
{
    const QStringList ticks(count, AudioAssets::getAudioAssetFile(AudioAssets::METRONOME_1));
    QStringList filled;
    // Files a and b with a count of 2 become a, tick, tick, b, tick, tick.
    for (const QString& file : files)
        filled << file << ticks;
    return filled;
}

} // namespace velmora
