#pragma once

#include "platform/core/Event.h"

#include <QPointF>

namespace velmora {

class DisplayNode;

/// Heard on the target and then on each of its ancestors.
struct DisplayEvent : Event {
    static constexpr EventType<DisplayEvent> ADDED{"added"};
    /// Comes while the target still has its parent.
    static constexpr EventType<DisplayEvent> REMOVED{"removed"};
    /// The target would now paint differently. Comes with every single change, so a listener should only take note.
    static constexpr EventType<DisplayEvent> LOOK_CHANGED{"lookChanged"};

    DisplayNode* target = nullptr;
};

/// Heard on the node under the pointer and then on each of its ancestors, up to the stage.
struct PointerEvent : Event {
    static constexpr EventType<PointerEvent> PRESS{"pointerPress"};
    static constexpr EventType<PointerEvent> MOVE{"pointerMove"};
    static constexpr EventType<PointerEvent> RELEASE{"pointerRelease"};
    /// Follows a release on the node that was pressed.
    static constexpr EventType<PointerEvent> CLICK{"pointerClick"};
    /// The pointer left the stage or was taken away from it. Only the stage hears this.
    static constexpr EventType<PointerEvent> LEAVE{"pointerLeave"};

    DisplayNode* target = nullptr;
    QPointF stagePosition;
};

/// A mouse wheel turned, or two fingers slid on a touchpad, over the node under the pointer; heard on it and then on
/// each of its ancestors, up to the stage.
struct ScrollEvent : Event {
    static constexpr EventType<ScrollEvent> SCROLL{"scroll"};

    DisplayNode* target = nullptr;
    QPointF stagePosition;
    /// How far the content should follow, in stage pixels: positive y moves it down, to show what lies above.
    QPointF distance;
};

} // namespace velmora
