#include "notation/render/pipeline/RenderProcess.h"

#include <stdexcept>

namespace velmora::notation {

namespace {

constexpr std::size_t SYSTEM_DEPTH = 2;

} // namespace

RenderProcess::RenderProcess(const TaskList& renderMap, std::shared_ptr<Mediator> baseMediator)
{
    if (!baseMediator)
        throw std::invalid_argument("baseMediator must be non-null.");
    _levels.push_back({&renderMap, {std::move(baseMediator)}});
}

bool RenderProcess::run()
{
    while (!_levels.empty()) {
        Level& level = _levels.back();
        if (level.nextTask == level.tasks->items.size()) {
            nextMediator();
            continue;
        }
        Mediator& mediator = *level.mediators[level.mediator];
        const auto& item = level.tasks->items[level.nextTask++];
        if (const auto* task = std::get_if<RenderEvent::Type>(&item)) {
            mediator.handle(*task);
            return true;
        }
        if (!mediator.children().empty())
            _levels.push_back({std::get<const TaskList*>(item), mediator.children()});
    }
    dispatch(RenderProgressEvent::PROGRESS, {.percentComplete = 1});
    return false;
}

void RenderProcess::nextMediator()
{
    Level& level = _levels.back();
    level.nextTask = 0;
    if (++level.mediator == level.mediators.size())
        _levels.pop_back();
    else if (_levels.size() == SYSTEM_DEPTH)
        dispatch(RenderProgressEvent::PROGRESS, {.percentComplete = static_cast<double>(level.mediator) /
                                                                    static_cast<double>(level.mediators.size())});
}

} // namespace velmora::notation
