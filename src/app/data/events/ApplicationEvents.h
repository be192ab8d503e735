#pragma once

#include "platform/core/Event.h"

namespace velmora {

struct VelmoraEvent : Event {
    static constexpr EventType<VelmoraEvent> STARTUP{"VelmoraEvent-STARTUP"};
    static constexpr EventType<VelmoraEvent> STARTUP_COMPLETE{"VelmoraEvent-STARTUP_COMPLETE"};
    static constexpr EventType<VelmoraEvent> OFFLINE_MODE_CHANGED{"VelmoraEvent-OFFLINE_MODE_CHANGED"};
    static constexpr EventType<VelmoraEvent> INITIALIZE_MEDIATORS{"initializeControllers"};
};

struct ApplicationUpdateEvent : Event {
    static constexpr EventType<ApplicationUpdateEvent> UPDATE_PROMPT_REQUESTED{
        "ApplicationUpdateEvent-UPDATE_PROMPT_REQUESTED"};
};

} // namespace velmora
