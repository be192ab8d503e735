#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Event.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace velmora {

/// Delivers events at once, by falling priority and then in subscription order, to the listeners present when the
/// dispatch began. A listener may dispatch, subscribe, unsubscribe, throw or destroy the sender.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    /// `handler` takes `const E&` or nothing.
    template <typename E, typename Handler>
    Connection listen(EventType<E> type, Handler handler, int priority = 0)
    {
        return add(type.text, &typeid(E), priority, [handler = std::move(handler)](const Event& event) mutable {
            callHandler(handler, static_cast<const E&>(event));
        });
    }

    /// Hears a type text whichever class carries it. `handler` takes `const Event&` or nothing.
    template <typename Handler>
    Connection listenToAnyClass(std::string_view type, Handler handler, int priority = 0)
    {
        return add(type, nullptr, priority,
                   [handler = std::move(handler)](const Event& event) mutable { callHandler(handler, event); });
    }

    /// `bus.dispatch(NavigationEvent::NAVIGATE, {.location = "Login"})`
    template <typename E>
    void dispatch(EventType<E> type, std::type_identity_t<E> event = {})
    {
        event.type = type.text;
        event.eventClass = &typeid(E);
        dispatch(event);
    }

    /// Sends on an event heard elsewhere.
    void dispatch(const Event& event);

    bool hasListener(std::string_view type) const;

private:
    struct Listener;

    Connection add(std::string_view type, const std::type_info* eventClass, int priority,
                   std::function<void(const Event&)> handler);

    /// Most dispatchers, such as the nodes of a drawing, are never listened to: theirs stays null.
    std::unique_ptr<std::vector<std::weak_ptr<Listener>>> _listeners;
};

} // namespace velmora
