#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>

namespace velmora::sound {

/// A gain or a proportion from 0 to a maximum, which any thread may set while the audio thread reads it.
class Level {
public:
    static constexpr double LOUDEST = 4;

    Level() = default;
    Level(float initial, double maximum) : _value(initial), _maximum(maximum) {}

    float value() const { return _value.load(std::memory_order_relaxed); }

    /// Ignores what is not a number.
    void set(double value)
    {
        if (!std::isnan(value))
            _value.store(static_cast<float>(std::clamp(value, 0.0, _maximum)), std::memory_order_relaxed);
    }

private:
    std::atomic<float> _value = 1;
    double _maximum = LOUDEST;
};

} // namespace velmora::sound
