#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

namespace velmora::journey {

/// One key to play: when, from the first beat of the score, and for how long.
struct Stroke {
    std::chrono::milliseconds at{};
    std::chrono::milliseconds length{};
    int pitch = 0;
};

/// The keys of one staff of a MusicXML score, at a tempo in quarters per minute, in the order they are struck.
/// A tied note is struck once and held on.
std::vector<Stroke> readStrokes(const std::filesystem::path& score, int staff, double quartersPerMinute);

} // namespace velmora::journey
