#pragma once

#include "sound/mixer/ClickPlayer.h"
#include "sound/mixer/Piano.h"
#include "sound/mixer/Recorder.h"
#include "sound/mixer/TrackPlayer.h"

namespace velmora::sound {

/// Everything that sounds, with no device and no thread of its own. One thread controls the parts, one renders and
/// one serves the files; to render off line, a single thread does all three in turn.
class Mixer {
public:
    /// Never allocates, locks, logs or touches a file. Tells whether the count-in completed in this block. The piano
    /// starts a key of the MIDI input that arrived at `keysFrom` on the block's first frame.
    bool render(std::span<Frame> block, std::optional<Arrival> keysFrom = {});

    /// Decodes tracks ahead and writes the recording. Due at least once per tenth of a second rendered.
    void serveFiles();

    Piano piano;
    TrackPlayer tracks;
    ClickPlayer metronome;
    ClickPlayer countIn;
    Recorder recorder;
};

} // namespace velmora::sound
