#pragma once

#include <string_view>
#include <typeinfo>

namespace velmora {

/// The type text of an event, bound to the class that carries it. Different classes may share one text.
template <typename E>
struct EventType {
    std::string_view text;

    friend constexpr bool operator==(EventType, EventType) = default;
};

/// Base of all events, which are plain aggregates. The dispatcher fills in both members.
struct Event {
    std::string_view type;
    const std::type_info* eventClass = nullptr;

    template <typename E>
    bool is(EventType<E> other) const
    {
        return type == other.text && as<E>();
    }

    /// The event as exactly the class `E`, or null.
    template <typename E>
    const E* as() const
    {
        return eventClass && *eventClass == typeid(E) ? static_cast<const E*>(this) : nullptr;
    }
};

} // namespace velmora
