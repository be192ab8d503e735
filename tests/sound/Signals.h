#pragma once

#include "sound/mixer/SoundFile.h"

#include <cmath>
#include <complex>
#include <numbers>

// Making and measuring sound. Measurements are of the left channel.
namespace velmora::sound {

inline std::size_t framesIn(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

/// `signal` gives the sample for a time in seconds; every channel gets the same.
void writeSound(const std::filesystem::path& file, SF_INFO format, double seconds, auto signal)
{
    std::vector<float> samples;
    for (int frame = 0; frame < seconds * format.samplerate; ++frame)
        samples.insert(samples.end(), format.channels, static_cast<float>(signal(1.0 * frame / format.samplerate)));
    const SoundFileHandle handle(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
    sf_write_float(handle.get(), samples.data(), std::ssize(samples));
}

inline double sine(double hertz, double seconds)
{
    return std::sin(2 * std::numbers::pi * hertz * seconds);
}

inline double peakOf(std::span<const Frame> sound)
{
    float peak = 0;
    for (const Frame frame : sound)
        peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

/// The amplitude of one frequency.
inline double amplitudeAt(double hertz, std::span<const Frame> sound)
{
    const auto step = std::polar(1.0, 2 * std::numbers::pi * hertz / SAMPLE_RATE);
    std::complex<double> sum = 0;
    for (std::complex<double> phase = 1; const Frame frame : sound)
        sum += (phase *= step) * double{frame.left};
    return 2 * std::abs(sum) / static_cast<double>(sound.size());
}

} // namespace velmora::sound
