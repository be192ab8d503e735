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
    const Clock& clock = Clock::current();
    const double end = clock.now() + _maxMillisPerCycle.count();
    ++_diagnostic.ticks;
    bool more = true;
    guarded("engraving", [&] {
        do {
            ++_diagnostic.runs;
            more = _process->run();
        } while (more && clock.now() < end);
    });
    if (more)
        return;
    _timer.end();
    dispatch(COMPLETE);
}

} // namespace velmora::notation
