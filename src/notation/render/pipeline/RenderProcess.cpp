#include "notation/render/pipeline/RenderProcess.h"

#include <stdexcept>

namespace velmora::notation {

namespace {

constexpr std::size_t SYSTEM_DEPTH = 2;

const RenderProcess* processRunning = nullptr;

} // namespace

RenderProcess::Level::Level(const TaskList& tasks, Mediator::List children)
    : tasks(tasks), taskCursor(tasks.items), mediators(std::move(children))
{
    taskCursor.seekBeforeFirst();
}

RenderProcess::RenderProcess(const TaskList& renderMap, std::shared_ptr<Mediator> baseMediator)
{
    if (!baseMediator)
        throw std::invalid_argument("baseMediator must be non-null.");
    _levels.emplace_back(renderMap, Mediator::List{std::move(baseMediator)});
}

RenderProcess::~RenderProcess()
{
    if (processRunning == this)
        processRunning = nullptr;
}

bool RenderProcess::run()
{
    if (processRunning && processRunning != this)
        throw std::runtime_error("Only a single process can run at a time.");
    processRunning = this;

    while (!_levels.empty()) {
        Level& level = _levels.back();
        Mediator& mediator = **level.mediatorCursor.current();
        const TaskList::Item* item = level.taskCursor.moveNext();
        if (!item) {
            nextMediator();
        } else if (const auto* task = std::get_if<RenderEvent::Type>(item)) {
            perform(*task, mediator);
            return true;
        } else if (!mediator.children().empty()) {
            _levels.emplace_back(*std::get<const TaskList*>(*item), mediator.children());
        }
    }
    processRunning = nullptr;
    dispatch(RenderProgressEvent::PROGRESS, {.percentComplete = 1});
    return false;
}

void RenderProcess::perform(RenderEvent::Type task, Mediator& mediator)
{
    const Clock& clock = Clock::current();
    const double start = clock.now();
    const NodeMemory::Use viewMemory(*_viewMemory);
    mediator.handle(task);
    if (const Millis elapsed(clock.now() - start); elapsed > _max) {
        _max = elapsed;
        _maxTask = task.text;
    }
}

void RenderProcess::nextMediator()
{
    _levels.back().taskCursor.seekBeforeFirst();
    auto& mediators = _levels.back().mediatorCursor;
    if (!mediators.moveNext())
        _levels.pop_back();
    else if (_levels.size() == SYSTEM_DEPTH && _levels.back().tasks.reportsProgress)
        dispatch(RenderProgressEvent::PROGRESS, {.percentComplete = static_cast<double>(mediators.currentIndex()) /
                                                                    static_cast<double>(mediators.length())});
}

} // namespace velmora::notation
