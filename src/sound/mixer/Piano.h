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
    /// The piano renders this many frames at a time, so it may render up to one piece fewer frames ahead of a block.
    static constexpr std::size_t PIECE = 64;

    Piano();
    ~Piano();

    /// Loads the sound font in `folder`, which takes over a second, or throws. Keys are silent until then.
    void load(const std::filesystem::path& folder);

    /// For the notes of the application, which sound as soon as they can.
    void play(KeyMessage message) { _applicationKeys.push(message); }
    /// For the notes of the MIDI input, which come on a thread of their own and sound as their moments lie apart.
    void playFromInput(KeyMessage message) { _inputKeys.push(message); }

    /// Audio thread. A key that arrived at `keysFrom` sounds on the first frame of `block`, and one that arrived
    /// later as many frames later. One that would be late, or any without `keysFrom`, sounds as soon as it can.
    void addTo(std::span<Frame> block, std::optional<Arrival> keysFrom = {});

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

    /// The piano's own count of frames.
    using Position = std::int64_t;

    void renderPiece(Synth* synth);
    void takeKeys(Synth* synth, KeyQueue& keys);
    /// How far into the piece being rendered `message` is due, if a moment places it.
    std::optional<Position> offsetOf(const KeyMessage& message) const;
    void addPiece(Synth& synth);

    KeyQueue _applicationKeys;
    KeyQueue _inputKeys;
    Handover<std::unique_ptr<Synth>> _synth;
    /// The state of the filter that parts bass from treble.
    Frame _bass;

    /// The piece rendered last, of which the frames from `_served` on are still to be handed out.
    std::array<Frame, PIECE> _piece{};
    std::size_t _served = PIECE;
    Position _pieceStart = -Position{PIECE};
    /// Where the block being rendered starts, and the arrival of the keys that sound there.
    Position _blockStart = 0;
    std::optional<Arrival> _keysFrom;
};

} // namespace velmora::sound
