/*
 * Sums the parts into a block, limits the result and passes it to the recorder, while the file
 * work runs in a call of its own.
 */
#include "sound/mixer/Mixer.h"

namespace velmora::sound {
namespace {

/// Bends the loudest peaks toward full scale instead of cutting them off.
float limited(float sample)
{
    // A sample of 1 lies 0.15 above the knee and comes out at about 0.964.
    constexpr float KNEE = 0.85F;
    constexpr float HEADROOM = 1 - KNEE;
    const float excess = std::abs(sample) - KNEE;
    return excess <= 0 ? sample : std::copysign(KNEE + HEADROOM * std::tanh(excess / HEADROOM), sample);
}

} // namespace

bool Mixer::render(std::span<Frame> block, std::optional<Arrival> keysFrom)
{
    std::ranges::fill(block, Frame{});
    piano.addTo(block, keysFrom);
    tracks.addTo(block);
    metronome.addTo(block);
    const bool countedIn = countIn.addTo(block);
    for (Frame& frame : block)
        frame = {limited(frame.left), limited(frame.right)};
    recorder.capture(block);
    return countedIn;
}

void Mixer::serveFiles()
{
    tracks.decodeAhead();
    recorder.writeBehind();
}

} // namespace velmora::sound
