#pragma once

#include "sound/mixer/Frame.h"
#include "sound/mixer/Handover.h"
#include "sound/mixer/Level.h"

#include <array>
#include <bitset>
#include <filesystem>
#include <mutex>

namespace velmora::sound {

/// The accompaniment: numbered slots that each stream one file. A slot out of range throws.
class TrackPlayer {
public:
    static constexpr std::size_t SLOT_COUNT = 10;
    using Slots = std::bitset<SLOT_COUNT>;

    /// Stops the slot and rewinds it. Throws, leaving the slot empty, when the file cannot be read.
    void setSource(std::size_t slot, const std::filesystem::path& file);
    void seek(std::size_t slot, double seconds);
    /// In seconds; 0 for an empty slot.
    double position(std::size_t slot) const;
    Level& volume(std::size_t slot) { return _volumes[checked(slot)]; }

    /// The slots start on the same sample, each where it stands.
    void start(Slots slots);
    void stop(Slots slots);

    /// Worker thread.
    void decodeAhead();
    /// Audio thread.
    void addTo(std::span<Frame> block);

private:
    class Stream;
    using Streams = std::array<std::shared_ptr<Stream>, SLOT_COUNT>;

    static std::size_t checked(std::size_t slot);
    void replace(std::size_t slot, std::shared_ptr<Stream> stream);
    void setPlaying(Slots slots);

    /// Held to change `_streams`, and by the worker to read it.
    std::mutex _mutex;
    Streams _streams;
    Slots _playing;
    std::array<Level, SLOT_COUNT> _volumes;
    Handover<Streams> _audible;
};

} // namespace velmora::sound
