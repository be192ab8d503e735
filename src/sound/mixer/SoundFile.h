#pragma once

#include "sound/mixer/Resampler.h"

#include <sndfile.h>

#include <filesystem>
#include <vector>

namespace velmora::sound {

using Sound = std::vector<Frame>;
using SoundFileHandle = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

/// Streams an OGG, FLAC or WAV file, known by its content, as stereo at the mixer's rate.
class SoundReader {
public:
    /// Throws when the file cannot be read. A start beyond its end gives no frames.
    explicit SoundReader(const std::filesystem::path& file, double startSeconds = 0);

    /// Fills fewer frames than asked for only at the end.
    std::size_t read(std::span<Frame> frames) { return _resampler.read(frames); }

private:
    std::size_t decode(std::span<Frame> frames);

    SF_INFO _format{};
    SoundFileHandle _file;
    bool _isPastEnd = false;
    std::vector<float> _interleaved;
    Resampler _resampler;
};

/// The whole of a short file. Throws when it cannot be read.
Sound readSound(const std::filesystem::path& file);

} // namespace velmora::sound
