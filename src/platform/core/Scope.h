#pragma once

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Promise.h"

#include <algorithm>
#include <vector>

namespace velmora {

/// Ends the listeners, timers and pending replies of its owner. Declare it as the last member, so that it goes first.
/// Whatever must stop earlier gets a scope of its own to clear, or a single `Connection`.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    template <typename E, typename Handler>
    void on(EventDispatcher& source, EventType<E> type, Handler handler, int priority = 0)
    {
        keep(source.listen(type, std::move(handler), priority));
    }

    template <typename Handler>
    void onAnyClass(EventDispatcher& source, std::string_view type, Handler handler, int priority = 0)
    {
        keep(source.listenToAnyClass(type, std::move(handler), priority));
    }

    /// Repeats events of `source` on `target`.
    template <typename E>
    void relay(EventDispatcher& source, EventType<E> type, EventDispatcher& target)
    {
        on(source, type, [&target](const Event& event) { target.dispatch(event); });
    }

    void after(Millis delay, Clock::Callback callback) { keep(Clock::current().after(delay, std::move(callback))); }
    void every(Millis period, Clock::Callback callback) { keep(Clock::current().every(period, std::move(callback))); }
    void nextFrame(Clock::Callback callback) { keep(Clock::current().nextFrame(std::move(callback))); }

    template <typename T, typename OnValue, typename OnFailure>
    void then(const Promise<T>& promise, OnValue onValue, OnFailure onFailure)
    {
        // A settled promise answers at once, and its handler may destroy this scope.
        if (Connection reply = promise.listen(std::move(onValue), std::move(onFailure)); reply.isActive())
            keep(std::move(reply));
    }

    /// Leaves a failure to the guard.
    template <typename T, typename OnValue>
    void then(const Promise<T>& promise, OnValue onValue)
    {
        then(promise, std::move(onValue), [](const Failure& failure) { failure.rethrow(); });
    }

    void keep(Connection connection)
    {
        // Ended ones are let go once the list has doubled since they were last, so that a scope of tens of thousands
        // of listeners takes each in constant time.
        if (_connections.size() >= std::max<std::size_t>(2 * _keptAtPruning, 1)) {
            std::erase_if(_connections, [](const Connection& kept) { return !kept.isActive(); });
            _keptAtPruning = _connections.size();
        }
        _connections.push_back(std::move(connection));
    }

    void clear()
    {
        std::exchange(_connections, {});
        _keptAtPruning = 0;
    }

private:
    std::vector<Connection> _connections;
    std::size_t _keptAtPruning = 0;
};

} // namespace velmora
