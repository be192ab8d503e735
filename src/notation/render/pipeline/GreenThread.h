#pragma once

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"

namespace velmora::notation {

/// Work that is done a step at a time.
class IRunnable {
public:
    virtual ~IRunnable() = default;

    /// Does one step and tells whether any are left. A step that throws counts as done.
    virtual bool run() = 0;
};

/// Runs a process on the UI thread, in slices between which the screen and the other timers get their turn.
class GreenThread : public EventDispatcher {
public:
    static constexpr EventType<Event> COMPLETE{"complete"};

    struct Diagnostic {
        double startTime = 0;
        unsigned ticks = 0;
        unsigned runs = 0;
    };

    GreenThread(std::unique_ptr<IRunnable> process, Millis maxMillisPerCycle)
        : _process(std::move(process)), _maxMillisPerCycle(maxMillisPerCycle)
    {}

    void open();
    const Diagnostic& diagnostic() const { return _diagnostic; }

private:
    void tick();

    std::unique_ptr<IRunnable> _process;
    Millis _maxMillisPerCycle;
    Diagnostic _diagnostic;
    Connection _timer;
};

} // namespace velmora::notation
