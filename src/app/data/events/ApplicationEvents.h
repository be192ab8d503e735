/*
 * Announces steps in the application's life through event types alone: neither struct adds a
 * field, so a listener that needs more, such as the new window size, has to get it elsewhere.
 */
#pragma once

#include "platform/core/Event.h"

namespace velmora {

struct VelmoraEvent : Event {
    static constexpr EventType<VelmoraEvent> STARTUP{"VelmoraEvent-STARTUP"};
    static constexpr EventType<VelmoraEvent> STARTUP_COMPLETE{"VelmoraEvent-STARTUP_COMPLETE"};
    static constexpr EventType<VelmoraEvent> OFFLINE_MODE_CHANGED{"VelmoraEvent-OFFLINE_MODE_CHANGED"};
    static constexpr EventType<VelmoraEvent> INITIALIZE_MEDIATORS{"initializeControllers"};
    static constexpr EventType<VelmoraEvent> CHECK_FOR_UPDATE{"checkForNewUpdate"};
    static constexpr EventType<VelmoraEvent> WINDOW_RESIZED{"windowResized"};
    static constexpr EventType<VelmoraEvent> QUIT{"VelmoraEvent-QUIT"};
};

// Separate from VelmoraEvent, so its handlers take this struct and not that one.
struct ApplicationUpdateEvent : Event {
    static constexpr EventType<ApplicationUpdateEvent> UPDATE_PROMPT_REQUESTED{
        "ApplicationUpdateEvent-UPDATE_PROMPT_REQUESTED"};
};

} // namespace velmora
