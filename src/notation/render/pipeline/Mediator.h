#pragma once

#include "notation/render/EngravoEvents.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace velmora::notation {

/// Carries out the render tasks of one view. Mediators form a tree beside that of their views, in which each level
/// is of one class.
class Mediator {
public:
    using List = std::vector<std::shared_ptr<Mediator>>;

    virtual ~Mediator() = default;

    /// A task that it has no handler for draws nothing. Tells whether the task has work left: one that would hold the
    /// window too long does a part of it, and is handed the same task again at the next step.
    virtual bool handle(RenderEvent::Type task) = 0;

    /// In the order of their views.
    const List& children() const { return _children; }
    void addChild(std::shared_ptr<Mediator> child) { _children.push_back(std::move(child)); }
    /// Puts `child` right after `previous`, or first where that is null. Searches from the end, where children most
    /// often join.
    void addChildAfter(std::shared_ptr<Mediator> child, const Mediator* previous)
    {
        const auto found =
            std::ranges::find_if(_children.rbegin(), _children.rend(),
                                 [&](const std::shared_ptr<Mediator>& known) { return known.get() == previous; });
        _children.insert(found.base(), std::move(child));
    }
    /// Searches from the end, where children most often leave.
    void removeChild(const std::shared_ptr<Mediator>& child)
    {
        if (const auto found = std::ranges::find(_children.rbegin(), _children.rend(), child);
            found != _children.rend())
            _children.erase(std::prev(found.base()));
    }

private:
    List _children;
};

} // namespace velmora::notation
