#pragma once

#include "sound/mixer/Frame.h"

#include <samplerate.h>

#include <array>
#include <functional>
#include <memory>

namespace velmora::sound {

/// Gives the sound of a source at another rate. Reading allocates nothing; between equal rates it passes through.
class Resampler {
public:
    /// Fills the frames and tells how many it filled: fewer only at its end.
    using Source = std::function<std::size_t(std::span<Frame>)>;

    Resampler(double sourceRate, double targetRate, Source source);
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    std::size_t read(std::span<Frame> frames);

    /// How many frames of the source have been taken but not yet given out, waiting in the converter.
    double sourceFramesAhead() const { return _sourceFrames - static_cast<double>(_targetFrames) / _ratio; }
    /// The most that may wait beyond the converter's own delay.
    static constexpr std::size_t MOST_AHEAD = 64;

private:
    static long supply(void* self, float** samples);

    double _ratio;
    Source _source;
    /// Short, because whatever waits here delays the piano.
    std::array<Frame, MOST_AHEAD> _input;
    std::int64_t _sourceFrames = 0;
    std::int64_t _targetFrames = 0;
    std::unique_ptr<SRC_STATE, decltype(&src_delete)> _converter{nullptr, src_delete};
};

} // namespace velmora::sound
