#pragma once

#include "platform/core/Connection.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velmora {

using namespace std::chrono_literals;

using Millis = std::chrono::duration<double, std::milli>;

/// The time and the timers of the UI thread. Constructing a clock puts it in charge until it is destroyed, which is
/// how `main` hands in the system's time and a test its own.
class Clock {
public:
    using Callback = std::function<void()>;

    static constexpr Millis FRAME{1000.0 / 60};

    static Clock& current();

    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock();

    /// Milliseconds since the epoch. Never runs backwards.
    virtual double now() const = 0;

    /// Even a delay of zero returns before the callback runs.
    Connection after(Millis delay, Callback callback);
    /// Keeps its beat, but never catches up on ticks it was too late for.
    Connection every(Millis interval, Callback callback);
    Connection nextFrame(Callback callback) { return after(FRAME, std::move(callback)); }
    /// Calls `turn` at every turn of the timers until it tells that nothing is left, as work done in slices does.
    Connection eachTurn(std::function<bool()> turn);

    /// How long the timers of one turn may spend, together, on work sliced with `stepFor`: the end of a long render
    /// starts several such jobs at once, and each slice is as long as this.
    static constexpr Millis SLICED_WORK_PER_TURN{30};

    /// Takes steps until one tells that nothing is left or `time` has passed, and tells whether anything is left.
    /// Inside the timers' turn it also stops once their sliced work has had its time. It always takes one step, so
    /// that work sliced this way goes on however busy the thread.
    bool stepFor(Millis time, const std::function<bool()>& step) const;

protected:
    Clock();

    /// When the earliest running timer is due.
    std::optional<double> nextDue();
    /// Runs the timers that are due, but none that those start.
    void runDueTimers();

private:
    struct Timer;
    /// Due time, then order of starting.
    using Slot = std::pair<double, std::uint64_t>;

    virtual void scheduleChanged() {}

    std::shared_ptr<Timer> start(Millis delay, bool repeats, Callback callback);

    std::map<Slot, std::weak_ptr<Timer>> _schedule;
    std::uint64_t _nextSerial = 0;
    /// While the timers of a turn run: when their sliced work is to stop.
    std::optional<double> _slicedWorkEnds;
};

} // namespace velmora
