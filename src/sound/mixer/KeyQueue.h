#pragma once

#include <readerwriterqueue/readerwriterqueue.h>

#include <bitset>
#include <chrono>
#include <cstdint>
#include <optional>

namespace velmora::sound {

/// A moment that every thread reads alike.
using Moment = std::chrono::steady_clock::time_point;

/// A frame of a sound server's own count, which runs at the server's rate and wraps round.
struct ServerFrame {
    std::uint32_t frame = 0;
    std::uint32_t rate = 0;
};

/// When a message arrived, or when the keys arrived that are to sound on the first frame of a block. A sound server's
/// frames, where both have them, tell the time between the two exactly. Moments serve any two devices, but each side
/// reckons them from the server's cycles by a clock of its own, and the two disagree by milliseconds for a while after
/// the server has been late.
struct Arrival {
    Moment moment;
    std::optional<ServerFrame> serverFrame;
};

/// From `earlier` to `later`, which may lie before it.
inline Moment::duration timeBetween(const Arrival& earlier, const Arrival& later)
{
    if (earlier.serverFrame && later.serverFrame && earlier.serverFrame->rate == later.serverFrame->rate &&
        later.serverFrame->rate > 0) {
        // The difference of two counts that wrap round, within half their range.
        const auto frames = static_cast<std::int32_t>(later.serverFrame->frame - earlier.serverFrame->frame);
        return std::chrono::duration_cast<Moment::duration>(
            std::chrono::nanoseconds(std::int64_t{frames} * std::nano::den / later.serverFrame->rate));
    }
    return later.moment - earlier.moment;
}

/// A key going down, or up when the velocity is 0. The sustain pedal counts as one more key.
struct KeyMessage {
    static constexpr std::uint8_t HIGHEST_NOTE = 127;
    static constexpr std::uint8_t PEDAL = 128;
    static constexpr std::uint8_t FULL_VELOCITY = 127;

    bool isDown() const { return velocity > 0; }

    std::uint8_t key = 0;
    std::uint8_t velocity = 0;
    /// When an instrument sent it. None for a key that sounds as soon as it can.
    std::optional<Arrival> arrived;
};

using KeySet = std::bitset<KeyMessage::PEDAL + 1>;

/// Carries key messages from one thread to another without allocating. A flood may lose presses, but there is always
/// room to release a key that is down, so none sticks.
class KeyQueue {
public:
    static constexpr std::size_t CAPACITY = 16'384;

    void push(KeyMessage message)
    {
        const bool releases = _down[message.key] && !message.isDown();
        if ((releases || _messages.size_approx() < CAPACITY) && _messages.try_enqueue(message))
            _down[message.key] = message.isDown();
    }

    /// The message that `pop` would take, which stays in the queue.
    const KeyMessage* peek() const { return _messages.peek(); }

    std::optional<KeyMessage> pop()
    {
        KeyMessage message;
        return _messages.try_dequeue(message) ? std::optional(message) : std::nullopt;
    }

private:
    /// As the pushing thread knows it.
    KeySet _down;
    moodycamel::ReaderWriterQueue<KeyMessage> _messages{CAPACITY + _down.size()};
};

} // namespace velmora::sound
