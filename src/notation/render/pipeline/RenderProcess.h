#pragma once

#include "notation/render/VectorCursor.h"
#include "notation/render/pipeline/GreenThread.h"
#include "notation/render/pipeline/Mediator.h"
#include "notation/render/pipeline/RenderMap.h"
#include "platform/display/NodeMemory.h"

#include <deque>

namespace velmora::notation {

/// Walks a task tree over a mediator tree, one task a step. Sends `RenderProgressEvent::PROGRESS` as it moves from one
/// system to the next, and at the end. Only one process of the program runs at a time: `run` throws for a second.
class RenderProcess final : public IRunnable, public EventDispatcher {
public:
    RenderProcess(const TaskList& renderMap, std::shared_ptr<Mediator> baseMediator);
    ~RenderProcess() override;

    bool run() override;

    /// The longest task so far and its type, by which to tune the length of a time slice.
    Millis max() const { return _max; }
    std::string_view maxTask() const { return _maxTask; }

private:
    /// A list under way for some mediators. It has its own copy of them, as their views may leave between two steps.
    struct Level {
        Level(const TaskList& tasks, Mediator::List children);

        const TaskList& tasks;
        VectorCursor<TaskList::Item> taskCursor;
        Mediator::List mediators;
        VectorCursor<std::shared_ptr<Mediator>> mediatorCursor{mediators};
    };

    void perform(RenderEvent::Type task, Mediator& mediator);
    void nextMediator();

    /// Score, system, chord slice: as far down as the walk is.
    std::deque<Level> _levels;
    /// Of the views that the tasks make, which outlive the process.
    NodeMemory::Handle _viewMemory = NodeMemory::make();
    Millis _max{0};
    std::string_view _maxTask;
};

} // namespace velmora::notation
