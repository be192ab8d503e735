#pragma once

#include "platform/core/Scope.h"
#include "platform/framework/Injector.h"

#include <deque>
#include <memory>

namespace velmora {

class EventCommandMap;

/// Made for one event, with the event and the shared objects that its constructor names; runs once and ends.
class Command : public std::enable_shared_from_this<Command> {
public:
    virtual ~Command() = default;

    virtual void execute() = 0;

protected:
    EventCommandMap& commandMap() const { return *_map; }

private:
    friend class EventCommandMap;

    EventCommandMap* _map = nullptr;
};

/// A command that lives on, with its event, until its delays have passed and its replies have come.
class AsyncCommand : public Command {
public:
    /// Kept when the command reports completion, which a sequence waits for.
    Promise<> completion() const { return _completion.promise(); }

protected:
    void complete() { _completion.resolve(); }

    void after(Millis delay, Clock::Callback callback);

    /// Takes a handler for the value and, unless the guard is to hear of it, one for a failure.
    template <typename T, typename... Handlers>
    void then(const Promise<T>& promise, Handlers... handlers)
    {
        scope().then(promise, keepingAlive(std::move(handlers))...);
    }

private:
    Scope& scope() const;

    auto keepingAlive(auto handler)
    {
        return [self = shared_from_this(), handler = std::move(handler)](const auto& outcome) mutable {
            callHandler(handler, outcome);
        };
    }

    Deferred<> _completion;
};

/// Runs its steps one after another. Each is made only when the one before has completed, so it can ask for what that
/// one mapped.
class SequenceCommand : public AsyncCommand {
public:
    void execute() final;

protected:
    template <std::derived_from<AsyncCommand>... Steps>
    void addSteps()
    {
        (_steps.push_back([](Injector& injector) { return std::shared_ptr<AsyncCommand>(injector.create<Steps>()); }),
         ...);
    }

    virtual void onComplete() {}

private:
    std::deque<std::shared_ptr<AsyncCommand> (*)(Injector&)> _steps;
};

} // namespace velmora
