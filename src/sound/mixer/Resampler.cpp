/*
 * Pulls frames from a source and gives them out at another rate: read asks the libsamplerate
 * converter, which calls supply whenever it needs input.
 */
#include "sound/mixer/Resampler.h"

#include <stdexcept>

namespace velmora::sound {

Resampler::Resampler(double sourceRate, double targetRate, Source source)
    : _ratio(targetRate / sourceRate), _source(std::move(source))
{
    // `_converter` stays null between equal rates, which tells read to ask the source directly.
    if (sourceRate == targetRate)
        return;
    int error = 0;
    _converter.reset(src_callback_new(supply, SRC_SINC_FASTEST, 2, &error, this));
    if (!_converter || !src_is_valid_ratio(_ratio))
        throw std::runtime_error("Unsupported sample rate");
}

std::size_t Resampler::read(std::span<Frame> frames)
{
    if (!_converter)
        return _source(frames);
    const auto read = std::max(0L, src_callback_read(_converter.get(), _ratio, std::ssize(frames), samplesOf(frames)));
    _targetFrames += read;
    return static_cast<std::size_t>(read);
}

long Resampler::supply(void* self, float** samples)
{
    auto& resampler = *static_cast<Resampler*>(self);
    *samples = samplesOf(resampler._input);
    const std::size_t supplied = resampler._source(resampler._input);
    // Both counts feed sourceFramesAhead: at a ratio of 2, with 64 frames taken and 100 given out,
    // 64 - 100 / 2 = 14 are waiting.
    resampler._sourceFrames += static_cast<std::int64_t>(supplied);
    return static_cast<long>(supplied);
}

} // namespace velmora::sound
