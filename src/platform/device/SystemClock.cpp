/*
 * Runs the clock's timers off one single-shot Qt timer, which is set again after each wake-up for
 * the next due time.
 */
#include "platform/device/SystemClock.h"

#include "platform/core/Number.h"

#include <algorithm>
#include <cmath>

namespace velmora {

SystemClock::SystemClock()
{
    _wakeUp.setSingleShot(true);
    _wakeUp.setTimerType(Qt::PreciseTimer);
    _wakeUp.callOnTimeout([this] {
        runDueTimers();
        scheduleChanged();
    });
}

double SystemClock::now() const
{
    return (_epochAtStart + Millis(std::chrono::steady_clock::now() - _start)).count();
}

void SystemClock::scheduleChanged()
{
    constexpr Millis LONGEST_SLEEP = 1h;
    // Rounds up so as not to wake early: 0.2 ms sleeps 1 ms, and an overdue timer 0. With the next
    // one due in 3 hours, it wakes after one and sleeps again.
    if (const auto due = nextDue())
        _wakeUp.start(toInt(std::clamp(std::ceil(*due - now()), 0.0, LONGEST_SLEEP.count())));
}

} // namespace velmora
