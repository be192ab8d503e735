/*
 * Keeps timers in a map ordered by due time and serial, and runs the due ones when `runDueTimers`
 * is called. The map refers to timers only weakly: the returned `Connection` owns the timer, so
 * dropping it cancels the timer. During a turn `runDueTimers` sets a shared deadline that
 * `stepFor` reads, so sliced jobs divide one allowance.
 */
#include "platform/core/Clock.h"

#include "platform/core/Guard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace velmora {
namespace {

std::vector<Clock*>& clocks()
{
    static std::vector<Clock*> living;
    return living;
}

} // namespace

struct Clock::Timer : Connection::Link {
    double interval = 0;
    bool repeats = false;
    Callback callback;
};

Clock& Clock::current()
{
    if (clocks().empty())
        throw std::logic_error("No clock is running");
    return *clocks().back();
}

Clock::Clock()
{
    clocks().push_back(this);
}

Clock::~Clock()
{
    std::erase(clocks(), this);
}

bool Clock::stepFor(Millis time, const std::function<bool()>& step) const
{
    const double end = std::min(now() + time.count(), _slicedWorkEnds.value_or(INFINITY));
    bool more = true;
    do
        more = step();
    while (more && now() < end);
    return more;
}

Connection Clock::after(Millis delay, Callback callback)
{
    return Connection(start(delay, false, std::move(callback)));
}

Connection Clock::every(Millis interval, Callback callback)
{
    return Connection(start(interval, true, std::move(callback)));
}

Connection Clock::eachTurn(std::function<bool()> turn)
{
    // The callback is set afterwards because it needs the timer's own address. It holds a plain
    // reference, since a shared pointer would make the timer own itself and never expire.
    const auto timer = start(0ms, true, nullptr);
    // The timer outlives every call of its own callback.
    timer->callback = [&self = *timer, turn = std::move(turn)] {
        if (!turn())
            self.active = false;
    };
    return Connection(timer);
}

std::shared_ptr<Clock::Timer> Clock::start(Millis delay, bool repeats, Callback callback)
{
    const auto timer = std::make_shared<Timer>();
    // Written so that a delay that is not a number counts as none.
    timer->interval = delay.count() > 0 ? delay.count() : 0;
    timer->repeats = repeats;
    timer->callback = std::move(callback);
    // The serial keeps keys unique, so two timers due at the same instant both get a place.
    _schedule.emplace(Slot{now() + timer->interval, _nextSerial++}, timer);
    scheduleChanged();
    return timer;
}

std::optional<double> Clock::nextDue()
{
    while (!_schedule.empty() && _schedule.begin()->second.expired())
        _schedule.erase(_schedule.begin());
    if (_schedule.empty())
        return std::nullopt;
    return _schedule.begin()->first.first;
}

void Clock::runDueTimers()
{
    const double time = now();
    // Sorts after all that is already due and before whatever the callbacks start: at time 100
    // with next serial 7, {100, 6} still runs and {100, 7} waits.
    const Slot firstOfNextRound{time, _nextSerial};
    _slicedWorkEnds = time + SLICED_WORK_PER_TURN.count();
    while (!_schedule.empty() && _schedule.begin()->first < firstOfNextRound) {
        const auto entry = _schedule.extract(_schedule.begin());
        const auto timer = entry.mapped().lock();
        if (!timer || !timer->active)
            continue;

        if (timer->repeats) {
            const double onBeat = entry.key().first + timer->interval;
            // With an interval of 10 and a due time of 100, a run at 105 is followed by 110, but
            // one at 125 by 135.
            _schedule.emplace(Slot{onBeat > time ? onBeat : time + timer->interval, _nextSerial++}, timer);
            guarded("timer", timer->callback);
        } else {
            timer->active = false;
            // Moving the callback out frees what it captured once it has run, even if the
            // connection is kept.
            guarded("timer", std::exchange(timer->callback, nullptr));
        }
    }
    _slicedWorkEnds.reset();
}

} // namespace velmora
