/*
 * Times callables and prints the figures as aligned lines on standard output. The timing templates
 * hand their samples to percentile, and the report functions print what the caller has worked out.
 * A missed target adds a word to the line and has no effect on control flow.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora::bench {

inline void report(const std::string& name, double value, const char* unit)
{
    std::printf("  %-64s %10.2f %s\n", name.c_str(), value, unit);
}

/// Prints a figure beside the target that it should not exceed.
inline void reportAtMost(const std::string& name, double value, double target, const char* unit)
{
    std::printf("  %-64s %10.2f %-5s target %g%s\n", name.c_str(), value, unit, target,
                value <= target ? "" : "  MISSED");
}

/// `fraction` runs from 0 (the smallest sample) to 1 (the largest).
inline double percentile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    // The cast rounds the index down: with 15 samples, 0.99 gives 13.86 and so index 13, the
    // second largest.
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

double millisOf(auto&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianMillisOf(int runs, auto&& work)
{
    std::vector<double> samples(runs);
    std::ranges::generate(samples, [&] { return millisOf(work); });
    return percentile(std::move(samples), 0.5);
}

} // namespace velmora::bench
