/*
 * Decodes sound files with libsndfile into stereo frames at the mixer's rate. A read goes to the
 * resampler, which calls back decode for frames at the file's own rate; readSound repeats such
 * reads until nothing more comes.
 */
#include "sound/mixer/SoundFile.h"

#include "platform/core/Number.h"

#include <cmath>
#include <stdexcept>

namespace velmora::sound {
namespace {

SoundFileHandle openForReading(const std::filesystem::path& file, SF_INFO& format)
{
    // Opening a pipe would wait for ever.
    if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored))
        throw std::runtime_error("Cannot read " + file.string() + ": no such file");
    SoundFileHandle handle(sf_open(file.c_str(), SFM_READ, &format), sf_close);
    if (!handle)
        throw std::runtime_error("Cannot read " + file.string() + ": " + sf_strerror(nullptr));
    return handle;
}

/// A file of floats may hold anything, and one NaN would silence the whole mix.
float playable(float sample)
{
    constexpr float LIMIT = 16;
    // Any comparison with NaN is false, so NaN becomes 0 just like a value beyond the limit.
    return std::abs(sample) <= LIMIT ? sample : 0;
}

} // namespace

// Opening the file fills `_format`, so `_file` has to be declared before `_resampler`, which takes
// its source rate from there.
SoundReader::SoundReader(const std::filesystem::path& file, double startSeconds)
    : _file(openForReading(file, _format)),
      _resampler(_format.samplerate, SAMPLE_RATE, [this](std::span<Frame> frames) { return decode(frames); })
{
    // The start is counted in frames of the file: 1.5 seconds at 44100 Hz is frame 66150. A failed
    // seek counts as past the end, so the reader gives nothing rather than sound from the wrong
    // place.
    if (const double start = roundHalfUp(startSeconds * _format.samplerate); start > 0)
        _isPastEnd = start >= static_cast<double>(_format.frames) || sf_seek(_file.get(), toInt64(start), SEEK_SET) < 0;
}

std::size_t SoundReader::decode(std::span<Frame> frames)
{
    if (_isPastEnd)
        return 0;
    const std::size_t channels = _format.channels;
    // A mono file gives its one channel to both sides; of more than two channels the first two are
    // used.
    const std::size_t rightChannel = channels > 1 ? 1 : 0;
    _interleaved.resize(frames.size() * channels);
    const std::size_t count =
        std::max<sf_count_t>(0, sf_readf_float(_file.get(), _interleaved.data(), std::ssize(frames)));
    for (std::size_t i = 0; i < count; ++i)
        frames[i] = {playable(_interleaved[i * channels]), playable(_interleaved[i * channels + rightChannel])};
    return count;
}

Sound readSound(const std::filesystem::path& file)
{
    SoundReader reader(file);
    Sound sound;
    std::array<Frame, 4096> piece;
    // The last piece may be only partly filled, so just `count` frames are appended.
    while (const std::size_t count = reader.read(piece))
        sound.insert(sound.end(), piece.begin(), piece.begin() + count);
    return sound;
}

} // namespace velmora::sound
