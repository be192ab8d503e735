/*
 * Turns a tempo and a map into a run, hands it to the audio thread, and there mixes in the sounds
 * that overlap each block. Each start, a stop included, replaces the whole run under a new serial.
 * A finished count-in comes back as its serial, which counts only while it is still the latest.
 */
#include "sound/mixer/ClickPlayer.h"

#include "platform/core/Number.h"

#include <limits>

namespace velmora::sound {
namespace {

// Far beyond any music; they bound the work per block and keep frame numbers in range.
constexpr double SLOWEST_TEMPO = 0.01;
constexpr double FASTEST_TEMPO = 6000;
constexpr double FARTHEST_MILLIS = 1e12;

double beatMillis(double tempo)
{
    return 60'000 / std::clamp(tempo, SLOWEST_TEMPO, FASTEST_TEMPO);
}

double framesIn(double millis)
{
    return millis * SAMPLE_RATE / 1000;
}

} // namespace

void ClickPlayer::loop(double tempo, double positionMillis)
{
    // Written this way round, the test also stops on a tempo that is not a number.
    if (_map.empty() || !(tempo > 0))
        return stop();
    const double reached = std::abs(positionMillis) < FARTHEST_MILLIS ? positionMillis : 0;
    // A position that is on a beat but for rounding must not skip that beat.
    const std::int64_t firstBeat = toInt64(std::ceil((reached - 1e-6) / beatMillis(tempo)));
    // At tempo 120 a beat lasts 22050 frames; joining at 1200 ms starts on frame 52920 and waits
    // for beat 3 on frame 66150.
    start({.map = _map,
           .framesPerBeat = framesIn(beatMillis(tempo)),
           .beat = std::max<std::int64_t>(firstBeat, 0),
           .endBeat = std::numeric_limits<std::int64_t>::max(),
           .position = toInt64(roundHalfUp(framesIn(reached)))});
}

void ClickPlayer::playOnce(double tempo)
{
    // With no beats the end lies on frame 0, so the next block completes the run.
    if (!(tempo > 0))
        return start({.awaitsCompletion = true});
    start({.map = _map,
           .framesPerBeat = framesIn(beatMillis(tempo)),
           .endBeat = std::ssize(_map),
           .awaitsCompletion = true});
}

void ClickPlayer::stop()
{
    start({});
}

void ClickPlayer::start(Run run)
{
    run.serial = ++_serial;
    _run.offer(std::move(run));
}

bool ClickPlayer::takeCompletion()
{
    // Serials start at 1, which leaves 0 to mean that nothing has completed.
    const std::uint64_t completed = _completedSerial.exchange(0);
    return completed != 0 && completed == _serial;
}

bool ClickPlayer::addTo(std::span<Frame> block)
{
    Run& run = _run.current();
    run.addTo(block, volume.value());
    if (!run.awaitsCompletion || run.position < run.frameOf(run.endBeat))
        return false;
    run.awaitsCompletion = false;
    _completedSerial = run.serial;
    return true;
}

std::int64_t ClickPlayer::Run::frameOf(std::int64_t number) const
{
    return toInt64(roundHalfUp(static_cast<double>(number) * framesPerBeat));
}

void ClickPlayer::Run::addTo(std::span<Frame> block, float gain)
{
    const std::int64_t blockEnd = position + std::ssize(block);
    for (std::int64_t number = beat; number < endBeat && frameOf(number) < blockEnd; ++number) {
        const std::span<const Frame> sound = *map[number % std::ssize(map)];
        const std::int64_t start = frameOf(number);
        // A sound begun in an earlier block goes on where it left off: at position 1000, one that
        // started on frame 900 skips 100 frames.
        const std::int64_t played = std::clamp<std::int64_t>(position - start, 0, std::ssize(sound));
        mix(block.subspan(std::max<std::int64_t>(start - position, 0)), sound.subspan(played), gain);
        // Only the earliest beat is dropped, as a longer sound before a finished one may still be
        // playing; the finished one adds nothing meanwhile.
        if (number == beat && start + std::ssize(sound) <= blockEnd)
            ++beat;
    }
    position = blockEnd;
}

} // namespace velmora::sound
