/*
 * Streams tracks from files, decoding them ahead into a queue for each stream, from which the
 * audio thread mixes. Changing a source or seeking puts a new stream into the slot. setPlaying
 * first decodes a little of each chosen stream and then offers the whole set at once to the audio
 * thread. Streams are held by shared pointers, so a replaced one lives on while another thread
 * still uses it.
 */
#include "sound/mixer/TrackPlayer.h"

#include "sound/mixer/FrameQueue.h"
#include "sound/mixer/SoundFile.h"

#include <stdexcept>

namespace velmora::sound {
namespace {

// As many whole chunks as fit into one second.
constexpr std::size_t CHUNKS_AHEAD = SAMPLE_RATE / Chunk::CAPACITY;
/// Enough to last until the worker next comes by.
constexpr std::size_t CHUNKS_TO_START = CHUNKS_AHEAD / 8;

} // namespace

/// One file from one position on. Seeking makes a new stream, so no thread ever has to discard another's work.
class TrackPlayer::Stream {
public:
    Stream(std::filesystem::path file, double startSeconds)
        : _file(std::move(file)), _startSeconds(startSeconds), _reader(_file, startSeconds)
    {}

    const std::filesystem::path& file() const { return _file; }
    // Dropped frames count as played too, so the position keeps up with the other tracks.
    double position() const { return _startSeconds + static_cast<double>(_played) / SAMPLE_RATE; }

    void decodeUpTo(std::size_t chunks)
    {
        while (decodeChunkBelow(chunks)) {
        }
    }

    void addTo(std::span<Frame> block, float gain)
    {
        // Frames that came too late are dropped rather than played late, which would put the track out of step.
        while (_missed > 0 && !waiting().empty()) {
            // waiting shows only the front chunk, so a larger debt takes several rounds.
            const std::size_t dropped = std::min(_missed, waiting().size());
            consume(dropped);
            _missed -= dropped;
        }
        while (_missed == 0 && !block.empty() && !waiting().empty()) {
            const std::size_t count = mix(block, waiting(), gain);
            consume(count);
            block = block.subspan(count);
        }
        // When 100 frames are waiting for a block of 256, the other 156 stay silent and are noted
        // here. The next call drops 156 frames before it mixes again.
        _missed += block.size();
    }

private:
    bool decodeChunkBelow(std::size_t chunks)
    {
        // The worker and setPlaying may decode the same stream at once. The lock keeps the reader
        // whole and the chunks in order.
        const std::scoped_lock lock(_readerMutex);
        if (_decoded.size_approx() >= chunks)
            return false;
        Chunk chunk;
        chunk.size = _reader.read(chunk.storage);
        // An empty read means the end of the file, and false ends the loop in decodeUpTo.
        return chunk.size > 0 && _decoded.enqueue(chunk);
    }

    std::span<const Frame> waiting() const
    {
        Chunk* front = _decoded.peek();
        return front ? front->frames().subspan(_usedOfFront) : std::span<Frame>();
    }

    // `frames` must not exceed what waiting returns. A chunk is popped as soon as it is used up,
    // so the front one has frames left.
    void consume(std::size_t frames)
    {
        _played += frames;
        _usedOfFront += frames;
        if (waiting().empty()) {
            _decoded.pop();
            _usedOfFront = 0;
        }
    }

    const std::filesystem::path _file;
    const double _startSeconds;
    std::mutex _readerMutex;
    // Declared after `_file`, which it is opened from, because the constructor's parameter has
    // been moved away by then.
    SoundReader _reader;
    FrameQueue _decoded{CHUNKS_AHEAD};
    std::size_t _usedOfFront = 0;
    std::size_t _missed = 0;
    // Atomic because position reads it while the audio thread counts.
    std::atomic<std::size_t> _played = 0;
};

std::size_t TrackPlayer::checked(std::size_t slot)
{
    if (slot >= SLOT_COUNT)
        throw std::out_of_range("There is no track " + std::to_string(slot));
    return slot;
}

void TrackPlayer::setSource(std::size_t slot, const std::filesystem::path& file)
{
    // The slot is silenced and emptied before the file is opened, so a file that cannot be read
    // leaves nothing of the old track behind.
    stop(Slots().set(checked(slot)));
    replace(slot, nullptr);
    replace(slot, std::make_shared<Stream>(file, 0));
}

void TrackPlayer::seek(std::size_t slot, double seconds)
{
    if (const auto& stream = _streams[checked(slot)]) {
        replace(slot, std::make_shared<Stream>(stream->file(), seconds > 0 ? seconds : 0));
        // Offers the new stream to the audio thread, which goes on with the old one until then.
        setPlaying(_playing);
    }
}

double TrackPlayer::position(std::size_t slot) const
{
    const auto& stream = _streams[checked(slot)];
    return stream ? stream->position() : 0;
}

void TrackPlayer::start(Slots slots)
{
    setPlaying(_playing | slots);
}

void TrackPlayer::stop(Slots slots)
{
    setPlaying(_playing & ~slots);
}

void TrackPlayer::replace(std::size_t slot, std::shared_ptr<Stream> stream)
{
    const std::scoped_lock lock(_mutex);
    _streams[slot] = std::move(stream);
}

void TrackPlayer::setPlaying(Slots slots)
{
    _playing = slots;
    Streams audible;
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot)
        if (slots[slot] && _streams[slot]) {
            // Decoding comes before the offer, so no stream starts with an empty queue unless its
            // file has nothing to give.
            _streams[slot]->decodeUpTo(CHUNKS_TO_START);
            audible[slot] = _streams[slot];
        }
    _audible.offer(std::move(audible));
}

void TrackPlayer::decodeAhead()
{
    // Only the copy is made under the lock, so replacing a stream need not wait for the decoding.
    const Streams streams = [this] {
        const std::scoped_lock lock(_mutex);
        return _streams;
    }();
    for (const auto& stream : streams)
        if (stream)
            stream->decodeUpTo(CHUNKS_AHEAD);
}

void TrackPlayer::addTo(std::span<Frame> block)
{
    const Streams& audible = _audible.current();
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot)
        if (audible[slot])
            audible[slot]->addTo(block, _volumes[slot].value());
}

} // namespace velmora::sound
