#pragma once

#include "sound/mixer/Frame.h"
#include "sound/mixer/Handover.h"
#include "sound/mixer/KeyQueue.h"
#include "sound/mixer/Level.h"

#include <filesystem>

namespace velmora::sound {

/// The sampled grand and its reverb. It needs no device: `load`, `play` and `addTo` may all be called by one thread.
class Piano {
public:
    Piano();
    ~Piano();

    /// Loads the sound font in `folder`, which takes over a second, or throws. Keys are silent until then.
    void load(const std::filesystem::path& folder);

    /// For the notes of the application.
    void play(KeyMessage message) { _applicationKeys.push(message); }
    /// For the notes of the MIDI input, which come on a thread of their own.
    void playFromInput(KeyMessage message) { _inputKeys.push(message); }

    /// Audio thread.
    void addTo(std::span<Frame> block);

    Level volume{2, Level::LOUDEST};
    /// A half leaves the samples as they are.
    Level brightness{0.5F, 1};
    Level wetLevel{0.33F, 1};
    Level dryLevel{0.4F, 1};
    Level roomSize{0.5F, 1};
    Level damping{0.5F, 1};
    Level width{1, 1};

private:
    class Synth;

    void takeKeys(Synth* synth);
    void addPiece(Synth& synth, std::span<Frame> piece);

    KeyQueue _applicationKeys;
    KeyQueue _inputKeys;
    Handover<std::unique_ptr<Synth>> _synth;
    /// The state of the filter that parts bass from treble.
    Frame _bass;
};

} // namespace velmora::sound
