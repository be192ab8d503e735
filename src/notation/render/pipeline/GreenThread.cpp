/*
 * Steps a process from a repeating timer, a bounded time per tick, until no step is left, then
 * ends the timer and dispatches COMPLETE.
 */
#include "notation/render/pipeline/GreenThread.h"

#include "platform/core/Guard.h"

namespace velmora::notation {

void GreenThread::open()
{
    _diagnostic.startTime = Clock::current().now();
    _timer = Clock::current().every(0ms, [this] { tick(); });
}

void GreenThread::tick()
{
    ++_diagnostic.ticks;
    // Stays true when a step throws out of stepFor, so the timer lives on and the next tick
    // resumes.
    bool more = true;
    guarded("engraving", [&] {
        more = Clock::current().stepFor(_maxMillisPerCycle, [this] {
            ++_diagnostic.runs;
            return _process->run();
        });
    });
    if (more)
        return;
    // Ended before the dispatch, since ViewController destroys this thread on COMPLETE.
    _timer.end();
    dispatch(COMPLETE);
}

} // namespace velmora::notation
