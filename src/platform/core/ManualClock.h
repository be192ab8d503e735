#pragma once

#include "platform/core/Clock.h"

namespace velmora {

/// A clock that moves only when told to, for tests and for tools that have no reason to wait.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double now = 1'700'000'000'000) : _now(now) {}

    double now() const override { return _now; }

    /// Runs each timer at its due time.
    void advance(Millis duration);
    /// Advances until `done` holds, and tells whether it did within `limit`.
    bool advanceUntil(const std::function<bool()>& done, Millis limit = 10min);
    /// Lets time pass with the timers held up, as when the thread is busy.
    void stall(Millis duration) { _now += duration.count(); }

private:
    double _now;
};

} // namespace velmora
