#pragma once

#include "notation/render/pipeline/GreenThread.h"
#include "notation/render/pipeline/Mediator.h"
#include "notation/render/pipeline/RenderMap.h"

namespace velmora::notation {

/// Walks a task tree over a mediator tree, one task a step. Sends `RenderProgressEvent::PROGRESS` as it moves from one
/// system to the next, and at the end.
class RenderProcess final : public IRunnable, public EventDispatcher {
public:
    RenderProcess(const TaskList& renderMap, std::shared_ptr<Mediator> baseMediator);

    bool run() override;

private:
    /// A list under way for some mediators.
    struct Level {
        const TaskList* tasks;
        Mediator::List mediators;
        std::size_t mediator = 0;
        std::size_t nextTask = 0;
    };

    void nextMediator();

    /// Score, system, chord slice: as far down as the walk is.
    std::vector<Level> _levels;
};

} // namespace velmora::notation
