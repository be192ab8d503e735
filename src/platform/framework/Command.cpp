/*
 * Queues a command's delays in its map's scope, and runs a sequence by taking one step off the
 * front whenever the step before it completes.
 */
#include "platform/framework/Command.h"

#include "platform/framework/EventCommandMap.h"

namespace velmora {

void AsyncCommand::after(Millis delay, Clock::Callback callback)
{
    scope().after(delay, [self = shared_from_this(), callback = std::move(callback)] { callback(); });
}

Scope& AsyncCommand::scope() const
{
    return commandMap()._scope;
}

void SequenceCommand::execute()
{
    if (_steps.empty()) {
        onComplete();
        complete();
        return;
    }
    const auto step = _steps.front()(commandMap()._injector);
    // Taken off before the start, so the next execute() finds the following step in front.
    _steps.pop_front();
    commandMap().start(*step);
    then(step->completion(), [this] { execute(); });
}

} // namespace velmora
