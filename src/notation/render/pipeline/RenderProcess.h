#pragma once

#include "notation/render/pipeline/GreenThread.h"
#include "notation/render/pipeline/Mediator.h"
#include "notation/render/pipeline/RenderMap.h"
#include "platform/display/NodeMemory.h"

#include <deque>

namespace velmora::notation {

/// Walks a task tree over a mediator tree, one task a step, or several for a task that asks for them. Sends
/// `RenderProgressEvent::PROGRESS` as it moves from one system to the next, and at the end. Only one process of the
/// program runs at a time: `run` throws for a second.
///
/// A task may add views beside its own mediator's, as the line breaker adds the lines it makes: their mediators join
/// the walk right after that mediator, and do the rest of its list from the task after the one that made them.
class RenderProcess final : public IRunnable, public EventDispatcher {
public:
    RenderProcess(const TaskList& renderMap, std::shared_ptr<Mediator> baseMediator);
    ~RenderProcess() override;

    bool run() override;

    /// The longest task so far and its type, by which to tune the length of a time slice.
    Millis max() const { return _max; }
    std::string_view maxTask() const { return _maxTask; }

private:
    /// One mediator's turn in a list, from the item it starts at.
    struct Visit {
        std::shared_ptr<Mediator> mediator;
        std::size_t firstItem = 0;
    };

    /// A list under way for the children of one mediator. It has its own copy of them, as their views may leave
    /// between two steps.
    struct Level {
        Level(const TaskList& tasks, const Mediator* parent, const Mediator::List& mediators);

        const TaskList& tasks;
        /// None for the root.
        const Mediator* parent;
        /// How many children the parent had when last looked at, by which the walk sees that some have joined.
        std::size_t parentsChildren;
        std::vector<Visit> visits;
        /// Indices into `visits` and the list's items.
        std::size_t visit = 0;
        std::size_t nextItem = 0;
    };

    /// Tells whether the task has work left.
    bool perform(RenderEvent::Type task, Mediator& mediator);
    void takeInNewSiblings(Level& level);
    void nextMediator();

    /// Score, system, chord slice: as far down as the walk is.
    std::deque<Level> _levels;
    /// Of the views that the tasks make, which outlive the process.
    NodeMemory::Handle _viewMemory = NodeMemory::make();
    Millis _max{0};
    std::string_view _maxTask;
    double _progress = 0;
};

} // namespace velmora::notation
