/*
 * Calls the handlers subscribed to an event's type text, from a list sorted by falling priority.
 * The list refers to listeners weakly and the `Connection` from `add` owns them, so dropping it
 * unsubscribes. `dispatch` first copies the matching entries and then calls from that copy, which
 * lets handlers change the list meanwhile.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/Guard.h"

#include <algorithm>
#include <array>
#include <memory_resource>
#include <string>

namespace velmora {

struct EventDispatcher::Listener : Connection::Link {
    std::string type;
    /// Null for any class.
    const std::type_info* eventClass = nullptr;
    int priority = 0;
    std::function<void(const Event&)> handler;

    bool hears(const Event& event) const
    {
        // The class must match as well as the text, because the wrapper made by `listen` casts the
        // event without checking it.
        return type == event.type && (!eventClass || *eventClass == *event.eventClass);
    }
};

EventDispatcher::~EventDispatcher()
{
    if (!_listeners)
        return;
    // Connections may outlive the dispatcher. Clearing the flag makes them inactive and stops a
    // dispatch still under way from calling the rest of its audience.
    for (const auto& entry : *_listeners)
        if (const auto listener = entry.lock())
            listener->active = false;
}

void EventDispatcher::dispatch(const Event& event)
{
    if (!_listeners)
        return;
    // Most events reach a listener or two, and the display tree sends one for every node added: keep them off the heap.
    std::array<std::byte, 256> buffer;
    std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
    std::pmr::vector<std::weak_ptr<Listener>> audience(&memory);
    for (const auto& entry : *_listeners)
        if (const auto listener = entry.lock(); listener && listener->hears(event))
            audience.push_back(entry);

    // Any listener may destroy this dispatcher, so nothing below touches it.
    for (const auto& entry : audience)
        if (const auto listener = entry.lock(); listener && listener->active)
            guarded(listener->type, [&] { listener->handler(event); });
}

bool EventDispatcher::hasListener(std::string_view type) const
{
    return _listeners && std::ranges::any_of(*_listeners, [type](const auto& entry) {
               const auto listener = entry.lock();
               return listener && listener->active && listener->type == type;
           });
}

Connection EventDispatcher::add(std::string_view type, const std::type_info* eventClass, int priority,
                                std::function<void(const Event&)> handler)
{
    const auto listener = std::make_shared<Listener>();
    listener->type = type;
    listener->eventClass = eventClass;
    listener->priority = priority;
    listener->handler = std::move(handler);

    if (!_listeners)
        _listeners = std::make_unique<std::vector<std::weak_ptr<Listener>>>();
    // Has to come before the search, which dereferences each locked entry without a null check.
    std::erase_if(*_listeners, [](const auto& entry) { return entry.expired(); });
    // Finds the first entry of lower priority, so equals keep their order: among 5, 0, 0 a new 3
    // goes second and a new 0 last.
    const auto place = std::ranges::partition_point(
        *_listeners, [priority](const auto& entry) { return entry.lock()->priority >= priority; });
    _listeners->insert(place, listener);
    return Connection(listener);
}

} // namespace velmora
