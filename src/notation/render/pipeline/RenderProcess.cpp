/*
 * Walks the task lists over the mediators with an explicit stack of levels, so that the walk can
 * stop after any task and resume at the next call of run. A list nested in another pushes a level
 * for the current mediator's children, and nextMediator moves along a level and pops it at its
 * end. Mediators that a task adds beside its own are taken into the level under way. A module-wide
 * pointer marks the one process that has started and not finished.
 */
#include "notation/render/pipeline/RenderProcess.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::notation {

namespace {

// The score's level is the first, so two levels on the stack mean that the walk is among the
// systems.
constexpr std::size_t SYSTEM_DEPTH = 2;

const RenderProcess* processRunning = nullptr;

} // namespace

RenderProcess::Level::Level(const TaskList& tasks, const Mediator* parent, const Mediator::List& mediators)
    : tasks(tasks), parent(parent), parentsChildren(mediators.size())
{
    visits.reserve(mediators.size());
    for (const auto& mediator : mediators)
        visits.push_back({mediator});
}

RenderProcess::RenderProcess(const TaskList& renderMap, std::shared_ptr<Mediator> baseMediator)
{
    if (!baseMediator)
        throw std::invalid_argument("baseMediator must be non-null.");
    _levels.emplace_back(renderMap, nullptr, Mediator::List{std::move(baseMediator)});
}

RenderProcess::~RenderProcess()
{
    // A process destroyed midway gives up its claim, or no other could run after it.
    if (processRunning == this)
        processRunning = nullptr;
}

bool RenderProcess::run()
{
    if (processRunning && processRunning != this)
        throw std::runtime_error("Only a single process can run at a time.");
    processRunning = this;

    // Changing levels or mediators costs no step: the loop goes on until a task has been performed
    // or the stack is empty.
    while (!_levels.empty()) {
        Level& level = _levels.back();
        if (level.nextItem == level.tasks.items.size()) {
            nextMediator();
            continue;
        }
        Mediator& mediator = *level.visits[level.visit].mediator;
        // Advanced before the task runs, so a task that throws is not repeated, and siblings that
        // it adds start after it: breaks are item 2 of the system list, so new lines start at item
        // 3.
        const std::size_t itemIndex = level.nextItem++;
        const TaskList::Item& item = level.tasks.items[itemIndex];
        if (const auto* task = std::get_if<RenderEvent::Type>(&item)) {
            const bool unfinished = perform(*task, mediator);
            takeInNewSiblings(level);
            // Set back only after the new siblings have taken their starting item from it.
            if (unfinished)
                level.nextItem = itemIndex;
            return true;
        }
        // The children are copied here, so those made by earlier items of the list are included.
        // Without children the list is skipped, since a level needs at least one visit.
        if (!mediator.children().empty())
            _levels.emplace_back(*std::get<const TaskList*>(item), &mediator, mediator.children());
    }
    processRunning = nullptr;
    dispatch(RenderProgressEvent::PROGRESS, {.percentComplete = 1});
    return false;
}

bool RenderProcess::perform(RenderEvent::Type task, Mediator& mediator)
{
    const Clock& clock = Clock::current();
    const double start = clock.now();
    const NodeMemory::Use viewMemory(*_viewMemory);
    const bool unfinished = mediator.handle(task);
    // Only a new longest task replaces the recorded time and name.
    if (const Millis elapsed(clock.now() - start); elapsed > _max) {
        _max = elapsed;
        _maxTask = task.text;
    }
    return unfinished;
}

void RenderProcess::takeInNewSiblings(Level& level)
{
    if (!level.parent || level.parent->children().size() == level.parentsChildren)
        return;
    const Mediator::List& siblings = level.parent->children();
    level.parentsChildren = siblings.size();
    // The mediator map keeps the children in the order of their views, so the new ones follow the one that made them,
    // up to the next that the walk already knows.
    auto sibling = std::ranges::find(siblings, level.visits[level.visit].mediator);
    // A mediator that is no longer among its parent's children gives no place to join at.
    if (sibling == siblings.end())
        return;
    const auto known = level.visits.begin() + static_cast<std::ptrdiff_t>(level.visit) + 1;
    const Mediator* next = known == level.visits.end() ? nullptr : known->mediator.get();
    std::vector<Visit> joining;
    // If the walk knows A and B and the parent now holds A, A1, A2, B, then A1 and A2 are put
    // between A and B.
    for (++sibling; sibling != siblings.end() && sibling->get() != next; ++sibling)
        joining.push_back({*sibling, level.nextItem});
    level.visits.insert(known, joining.begin(), joining.end());
}

void RenderProcess::nextMediator()
{
    Level& level = _levels.back();
    if (++level.visit == level.visits.size()) {
        // The level below already points past the list that has just ended.
        _levels.pop_back();
        return;
    }
    level.nextItem = level.visits[level.visit].firstItem;
    if (_levels.size() == SYSTEM_DEPTH && level.tasks.reportsProgress) {
        // The lines that the breaker makes lengthen the list as it runs; the figure still never goes back.
        _progress = std::max(_progress, static_cast<double>(level.visit) / static_cast<double>(level.visits.size()));
        // At visit 2 of 4 this sends 0.5; if the list then grows to 8, visit 3 would give 0.375,
        // and 0.5 is sent again.
        dispatch(RenderProgressEvent::PROGRESS, {.percentComplete = _progress});
    }
}

} // namespace velmora::notation
