#pragma once

#include "sound/mixer/Handover.h"
#include "sound/mixer/Level.h"
#include "sound/mixer/SoundFile.h"

#include <cstdint>

namespace velmora::sound {

/// Plays one entry of a map per beat: round and round as a metronome, or once as a count-in. Each beat's sample is
/// worked out from its number, so that no error adds up.
class ClickPlayer {
public:
    using Map = std::vector<std::shared_ptr<const Sound>>;

    /// Takes effect at the next start.
    void setMap(Map map) { _map = std::move(map); }

    /// Joins the endless cycle as if `positionMillis` of it had already passed.
    void loop(double tempo, double positionMillis);
    /// Completes a full beat after the last entry starts, or at once when the tempo is none.
    void playOnce(double tempo);
    void stop();

    /// True once for each completed `playOnce`, unless it was stopped or replaced in the meantime.
    bool takeCompletion();

    /// Audio thread. Tells whether a `playOnce` completed in this block.
    bool addTo(std::span<Frame> block);

    Level volume;

private:
    struct Run {
        /// The frame on which a beat starts.
        std::int64_t frameOf(std::int64_t beat) const;
        void addTo(std::span<Frame> block, float gain);

        std::uint64_t serial = 0;
        Map map;
        double framesPerBeat = 0;
        /// The earliest beat that has not died away yet, and the first that is not played.
        std::int64_t beat = 0;
        std::int64_t endBeat = 0;
        std::int64_t position = 0;
        bool awaitsCompletion = false;
    };

    void start(Run run);

    Map _map;
    std::uint64_t _serial = 0;
    std::atomic<std::uint64_t> _completedSerial = 0;
    Handover<Run> _run;
};

} // namespace velmora::sound
