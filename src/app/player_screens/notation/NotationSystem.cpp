/*
 * Stacks a score's systems into a scrolling column, fits the column to the pane and keeps the play
 * cursor over it. Stacking first takes the views out of their old parent and then gives each a
 * holder, in timed slices, until endStacking aligns the column and calls back. Holders remember
 * where they were stacked, and jumps and scroll limits are worked out from that. The cursor is
 * kept as a holder and an x within it, so it can be placed anew after a scroll or a change of
 * scale.
 */
#include "app/player_screens/notation/NotationSystem.h"

#include <ranges>

namespace velmora {
namespace {

constexpr double GAP = 20;
constexpr double SHARE_OF_PANE = 0.8;

double getMoveDistance(double current, double goal, bool limited)
{
    // With the limit, a holder at 100 reaches a goal of 10 in three calls, by way of 65 and 30.
    constexpr double LONGEST_STEP = 35;
    return limited ? std::clamp(goal - current, -LONGEST_STEP, LONGEST_STEP) : goal - current;
}

} // namespace

void NotationSystem::addSystems(std::vector<std::shared_ptr<notation::SystemView>> views, Callback stacked)
{
    removeSystems();
    if (views.empty()) {
        if (stacked)
            stacked();
        return;
    }
    _leftEdge = views.front()->bounds().left();
    // Counted now, because the views are moved into the struct before its unstacked is set.
    const std::size_t count = views.size();
    _stacking.emplace(Stacking{.views = std::move(views), .unstacked = count, .stacked = std::move(stacked)});
    if (stackFor(StackingSlice))
        _stackingSlices = Clock::current().eachTurn([this] { return stackFor(StackingSlice); });
}

bool NotationSystem::stackFor(Millis time)
{
    if (Clock::current().stepFor(time, [this] { return stackOne(); })) {
        // The first holders show at their size as soon as they are in.
        if (!_stacking->scaled && !_systemContainers.empty()) {
            _stacking->scaled = true;
            updateScale();
        }
        return true;
    }
    endStacking();
    return false;
}

void NotationSystem::endStacking()
{
    _stackingSlices.end();
    // The stacking is cleared before its callback runs, so the callback may start a new one.
    const Callback stacked = std::move(std::exchange(_stacking, std::nullopt)->stacked);
    scrollToSystem(*_systemContainers.front(), false);
    updateScale();
    if (stacked)
        stacked();
}

bool NotationSystem::stackOne()
{
    Stacking& stacking = *_stacking;
    // The render leaves the views in its score view, whose children are cheapest to take from the end.
    if (stacking.unstacked > 0) {
        stacking.views[--stacking.unstacked]->removeFromParent();
        return true;
    }
    // The number of holders so far is the index of the next view. If the first is 100 high, it
    // stands at 10 and the second at 10 + 100 + 20 = 130.
    const auto& view = stacking.views[_systemContainers.size()];
    const Holder& holder = _systemContainers.emplace_back(std::make_shared<TabletSystemContainer>(view));
    holder->layoutY = stacking.nextY;
    holder->setY(stacking.nextY);
    stacking.nextY = toUint(stacking.nextY + holder->size().height() + GAP);
    layer.addChild(holder);
    return _systemContainers.size() < stacking.views.size();
}

void NotationSystem::finishStacking()
{
    if (!_stacking)
        return;
    while (stackOne()) {
    }
    endStacking();
}

void NotationSystem::removeSystems()
{
    _stackingSlices.end();
    // The callback of an unfinished stacking is dropped uncalled.
    _stacking.reset();
    clearCursor();
    layer.removeChildren();
    _systemContainers.clear();
}

NotationSystem::Holder NotationSystem::holderOf(const notation::SystemView* view) const
{
    if (!view || !layer.contains(*view))
        return nullptr;
    return std::static_pointer_cast<TabletSystemContainer>(view->parent()->shared_from_this());
}

void NotationSystem::setPaneWidth(double width)
{
    _paneWidth = width;
    updateScale();
}

void NotationSystem::updateScale()
{
    if (_systemContainers.empty() || _paneWidth <= 0 || _systemContainers.front()->size().width() <= 0)
        return;
    // A pane of 1000 and a first system 1600 wide give a scale of 0.5. With ink from -20, x
    // becomes 100 + 10, which puts the left edge of the ink at 100.
    const double scale = _paneWidth * SHARE_OF_PANE / _systemContainers.front()->size().width();
    layer.setScale(scale);
    layer.setX(_paneWidth * (1 - SHARE_OF_PANE) / 2 - _leftEdge * scale);

    double tallest = 0;
    for (const Holder& holder : _systemContainers)
        tallest = std::max(tallest, holder->size().height());
    setSystemHeight((TOP + tallest + TOP) * scale);
    placeCursor();
}

void NotationSystem::scrollToSystem(const TabletSystemContainer& target, bool limited)
{
    for (const Holder& holder : _systemContainers) {
        // The difference is taken as a double, since holders above the target need a negative
        // goal: 10 - 130 is -120, where unsigned values would wrap.
        const double goal = holder.get() == &target ? TOP : static_cast<double>(holder->layoutY) - target.layoutY;
        holder->setY(holder->y() + getMoveDistance(holder->y(), goal, limited));
    }
    placeCursor();
}

void NotationSystem::scrollByY(double delta)
{
    if (_systemContainers.empty())
        return;
    const TabletSystemContainer& first = *_systemContainers.front();
    // Both limits take the first holder's stacked position as the top. With that holder at -20, a
    // delta of -50 is cut to -30 and brings it to 10.
    if (delta > 0)
        delta = std::min(delta, _systemContainers.back()->y() - first.layoutY);
    else if (delta < 0)
        delta = std::max(delta, first.y() - first.layoutY);
    for (const Holder& holder : _systemContainers)
        holder->setY(holder->y() - delta);
    placeCursor();
}

void NotationSystem::updateCursor(const Holder& holder, double x)
{
    _cursorX = x;
    // The first tick in another system moves only the cursor; the ticks after it scroll that
    // system to the top step by step.
    if (std::exchange(_previousSystemContainer, holder) == holder)
        scrollToSystem(*holder, true);
    else
        placeCursor();
}

void NotationSystem::clearCursor()
{
    // Without this, the next scroll or change of scale would bring the cursor back.
    _previousSystemContainer.reset();
    setCursor({});
}

void NotationSystem::placeCursor()
{
    if (const Holder& holder = _previousSystemContainer)
        setCursor(holder->transformTo(stage).mapRect(QRectF(_cursorX, 0, CURSOR_WIDTH, holder->size().height())));
}

} // namespace velmora
