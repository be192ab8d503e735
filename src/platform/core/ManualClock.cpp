#include "platform/core/ManualClock.h"

#include <algorithm>

namespace velmora {
namespace {

/// Lets a chain of deferred calls finish at one instant, while a repeating timer of 0 ms cannot stop time.
constexpr int MAX_ROUNDS_PER_INSTANT = 16;

} // namespace

void ManualClock::advance(Millis duration)
{
    advanceUntil([] { return false; }, duration);
}

bool ManualClock::advanceUntil(const std::function<bool()>& done, Millis limit)
{
    const double end = _now + limit.count();
    int rounds = 0;
    while (!done()) {
        const auto due = nextDue();
        const double next = rounds < MAX_ROUNDS_PER_INSTANT ? std::max(due.value_or(end), _now) : _now + 1;
        if (!due || next > end) {
            _now = std::max(_now, end);
            return done();
        }
        rounds = next > _now ? 1 : rounds + 1;
        _now = next;
        runDueTimers();
    }
    return true;
}

} // namespace velmora
