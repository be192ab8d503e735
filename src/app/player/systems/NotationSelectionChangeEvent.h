#pragma once

#include "app/player/systems/SystemContainer.h"

namespace velmora {

/// The learner has dragged out a range, or cleared it. The engine's `SelectionEvent` has the same type text.
struct NotationSelectionChangeEvent : Event {
    static constexpr EventType<NotationSelectionChangeEvent> SELECTION_CHANGE{"selectionChange"};

    // Null and NaN for no selection.
    std::shared_ptr<SystemContainer> startSystem;
    double startSystemX = NaN;
    std::shared_ptr<SystemContainer> endSystem;
    double endSystemX = NaN;
};

} // namespace velmora
