#pragma once

#include "platform/core/Event.h"

namespace velmora {

struct OnScreenKeyboardEvent : Event {
    static constexpr EventType<OnScreenKeyboardEvent> SHOW_KEYBOARD{"OnScreenKeyboardEvent_SHOW_KEYBOARD"};
    static constexpr EventType<OnScreenKeyboardEvent> HIDE_KEYBOARD{"OnScreenKeyboardEvent_HIDE_KEYBOARD"};
    /// These two bubble from a key that is touched or let go.
    static constexpr EventType<OnScreenKeyboardEvent> KEY_PRESSED{"OnScreenKeyboardEvent_KEY_PRESSED"};
    static constexpr EventType<OnScreenKeyboardEvent> KEY_RELEASED{"OnScreenKeyboardEvent_KEY_RELEASED"};

    int midiPitch = 0;
};

} // namespace velmora
