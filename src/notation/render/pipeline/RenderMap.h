#pragma once

#include "notation/render/EngravoEvents.h"

#include <variant>
#include <vector>

namespace velmora::notation {

/// The tasks of one mediator, in order. A list inside it is run for each of that mediator's children.
struct TaskList {
    using Item = std::variant<RenderEvent::Type, const TaskList*>;

    std::vector<Item> items;
    /// Whether moving from one system to the next in this list tells how far the render is.
    bool reportsProgress = false;
};

namespace RenderMap {

/// The tasks of the score's mediator. The order carries the data: each pass reads what earlier ones recorded.
extern const TaskList FULL_RENDER;

} // namespace RenderMap

} // namespace velmora::notation
