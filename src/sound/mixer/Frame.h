#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>

namespace velmora::sound {

/// Everything is mixed at this rate. Files and devices of another rate are resampled at the edges, so changing the
/// device disturbs nothing that is playing.
inline constexpr int SAMPLE_RATE = 44'100;

/// Frames at the mixer's rate.
using FrameDuration = std::chrono::duration<std::int64_t, std::ratio<1, SAMPLE_RATE>>;

/// One sample of each side; an array of frames is interleaved stereo.
struct Frame {
    float left = 0;
    float right = 0;

    Frame& operator+=(Frame other) { return *this = *this + other; }
    friend Frame operator+(Frame a, Frame b) { return {a.left + b.left, a.right + b.right}; }
    friend Frame operator-(Frame a, Frame b) { return {a.left - b.left, a.right - b.right}; }
    friend Frame operator*(Frame frame, float gain) { return {frame.left * gain, frame.right * gain}; }
};

inline float* samplesOf(std::span<Frame> frames)
{
    static_assert(sizeof(Frame) == 2 * sizeof(float));
    return reinterpret_cast<float*>(frames.data());
}

/// Adds as much of `source` as fits, and tells how many frames that was.
inline std::size_t mix(std::span<Frame> target, std::span<const Frame> source, float gain)
{
    const std::size_t count = std::min(target.size(), source.size());
    for (std::size_t i = 0; i < count; ++i)
        target[i] += source[i] * gain;
    return count;
}

/// Calls `work` with consecutive pieces of `frames`, none longer than `size`.
void forEachPiece(std::span<Frame> frames, std::size_t size, auto&& work)
{
    for (std::size_t first = 0; first < frames.size(); first += size)
        work(frames.subspan(first, std::min(size, frames.size() - first)));
}

} // namespace velmora::sound
