/*
 * Turns presses and drags on the held systems into one range, shown by each system's overlay and
 * by two handles. A press fixes an anchor and starts listening on the stage; each move orders
 * anchor and pointer into the range and redraws it; a release after a move draws the final form
 * and sends the event. The order in which systems are added is their reading order, since
 * positions are compared by index first.
 */
#include "app/player/systems/SelectionManager.h"

#include "platform/display/Stage.h"

namespace velmora {
namespace {

/// A range that is set by code starts this far before its first note, so that the handle does not cover the head.
constexpr double START_MARGIN = 10;

// Zero inside the rectangle. For one that spans 0 to 100 by 0 to 50, the point (103, 54) is 3 and
// 4 away, which gives 5.
double distance(QPointF point, const QRectF& rect)
{
    return std::hypot(std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()}),
                      std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()}));
}

// Centres the handle on `x`: at 50, a handle 5 wide starts at 47.5. Its height is set only when it
// moves to another holder.
void place(const std::shared_ptr<SelectionHandle>& handle, SystemContainer& holder, double x)
{
    if (handle->parent() != &holder)
        holder.addChild(handle).size(holder.size().height());
    handle->setX(x - SelectionHandle::WIDTH / 2);
}

} // namespace

void SelectionManager::addSystem(const Holder& holder)
{
    if (_presses.contains(holder.get()))
        throw std::invalid_argument("System previously added.");
    _holders.push_back(holder);
    _presses[holder.get()] =
        holder->listen(PointerEvent::PRESS, [this, holder](const PointerEvent& press) { onPress(holder, press); });
    holder->selectionOverlay().setVisible(_visible);
}

void SelectionManager::removeSystem(const Holder& holder)
{
    if (!_presses.erase(holder.get()))
        throw std::invalid_argument("System doesn't exist.");
    if (_range && (_range->start.holder == holder || _range->end.holder == holder)) {
        // The anchor of a drag is one end of the range, so a drag that rests on this holder ends
        // here as well. No event is sent.
        erase();
        endDrag();
        _range.reset();
    }
    // Undoes what setVisible(false) may have done, as the holder leaves this manager's control.
    holder->selectionOverlay().setVisible(true);
    // `holder` may refer to an element of `_holders`, which the erasure shifts about, so it
    // compares against a copy.
    std::erase(_holders, Holder(holder));
}

void SelectionManager::setSelection(const Holder& startSystem, double startX, const Holder& endSystem, double endX)
{
    // Holders that are not held, null included, are ignored here instead of raising an exception.
    if (!canSelect() || !_presses.contains(startSystem.get()) || !_presses.contains(endSystem.get()))
        return;
    updateLocations({startSystem, startX - START_MARGIN}, {endSystem, endX});
    updateOverlayAndHandles(true);
}

void SelectionManager::clear()
{
    if (!_range)
        return;
    erase();
    // The event keeps its default null and NaN ends. `_range` stays set for startSystem().
    dispatch(NotationSelectionChangeEvent::SELECTION_CHANGE);
}

void SelectionManager::erase()
{
    for (const Holder& holder : _holders)
        holder->selectionOverlay().clear();
    _startHandle->removeFromParent();
    _endHandle->removeFromParent();
}

void SelectionManager::setEnabled(bool enabled)
{
    // Goes on only when the value turns from true to false.
    if (!std::exchange(_enabled, enabled) || enabled)
        return;
    endDrag();
    clear();
}

void SelectionManager::setVisible(bool visible)
{
    _visible = visible;
    for (const Holder& holder : _holders)
        holder->selectionOverlay().setVisible(visible);
    _startHandle->setVisible(visible);
    _endHandle->setVisible(visible);
}

void SelectionManager::setSelectionResetHitArea(DisplayNode* area)
{
    _resetListener.end();
    if (!area)
        return;
    // The area hears a release before the stage does, and must let the one pass that ends a drag.
    _resetListener = area->listen(PointerEvent::RELEASE, [this] {
        if (selectionChangeable && !(_drag && _drag->moved))
            clear();
    });
}

std::ptrdiff_t SelectionManager::indexOf(const Holder& holder) const
{
    return std::ranges::find(_holders, holder) - _holders.begin();
}

void SelectionManager::updateLocations(Point a, Point b)
{
    // Orders by system, then by x: a drag from x 10 in system 2 back to x 300 in system 1 makes
    // system 1 the start.
    if (std::pair(indexOf(b.holder), b.x) < std::pair(indexOf(a.holder), a.x))
        std::swap(a, b);
    _range = {std::move(a), std::move(b)};
}

// With five systems and a range from 1 to 3, the final form veils 0 and 4 entirely, 1 before the
// start and 3 after the end, and clears 2. While dragging, 2 is tinted whole, 1 and 3 in part, and
// 0 and 4 are cleared.
void SelectionManager::updateOverlayAndHandles(bool isFinal)
{
    const auto& [start, end] = *_range;
    const std::ptrdiff_t first = indexOf(start.holder);
    const std::ptrdiff_t last = indexOf(end.holder);
    for (std::ptrdiff_t index = 0; index < std::ssize(_holders); ++index) {
        SystemSelectionOverlay& overlay = _holders[index]->selectionOverlay();
        const bool isOutside = index < first || index > last;
        if (index == first || index == last)
            overlay.draw(index == first ? std::optional(start.x) : std::nullopt,
                         index == last ? std::optional(end.x) : std::nullopt, isFinal);
        else if (isOutside == isFinal)
            overlay.draw({}, {}, isFinal);
        else
            overlay.clear();
    }
    place(_startHandle, *start.holder, start.x);
    place(_endHandle, *end.holder, end.x);
}

void SelectionManager::onPress(const Holder& holder, const PointerEvent& press)
{
    Stage* stage = holder->stage();
    if (!canSelect() || !stage || dynamic_cast<notation::NoteView*>(press.target))
        return;
    endDrag();
    const QPointF point = stage->mapTo(*holder, press.stagePosition);
    const auto isOn = [&](const SelectionHandle& handle) { return handle.parent() && handle.hitTest(*holder, point); };
    // Grabbing one handle anchors the opposite end. Anywhere else, the press itself becomes the
    // anchor of a new range of no width.
    if (isOn(*_startHandle)) {
        _drag = {_range->end};
    } else if (isOn(*_endHandle)) {
        _drag = {_range->start};
    } else {
        _drag = {{holder, point.x()}};
        updateLocations(_drag->anchor, _drag->anchor);
        updateOverlayAndHandles(false);
    }
    // Listening on the stage keeps the drag going when the pointer leaves the holder it began on.
    _dragListeners.on(*stage, PointerEvent::MOVE,
                      [this, stage](const PointerEvent& move) { onMove(*stage, move.stagePosition); });
    for (const auto type : {PointerEvent::RELEASE, PointerEvent::LEAVE})
        _dragListeners.on(*stage, type, [this] { onRelease(); });
    _autoScroller.start(selectionAutoScrollGroup.lock());
}

void SelectionManager::onMove(const DisplayNode& stage, QPointF position)
{
    // A hidden holder of another page lies in the same place as a shown one.
    const Holder& nearest = *std::ranges::min_element(_holders, {}, [&](const Holder& holder) {
        const QRectF area = holder->transformTo(stage).mapRect(QRectF({}, holder->size()));
        return holder->isVisible() ? distance(position, area) : Infinity;
    });
    // A pointer beside the system selects up to its edge and no further.
    const double x = std::clamp(stage.mapTo(*nearest, position).x(), 0.0, nearest->size().width());
    updateLocations(_drag->anchor, {nearest, x});
    updateOverlayAndHandles(false);
    _drag->moved = true;
}

void SelectionManager::onRelease()
{
    // Read first, because endDrag() resets `_drag`.
    const bool moved = _drag->moved;
    endDrag();
    if (!moved)
        return;
    updateOverlayAndHandles(true);
    dispatch(NotationSelectionChangeEvent::SELECTION_CHANGE, {.startSystem = _range->start.holder,
                                                              .startSystemX = _range->start.x,
                                                              .endSystem = _range->end.holder,
                                                              .endSystemX = _range->end.x});
}

void SelectionManager::endDrag()
{
    _dragListeners.clear();
    _autoScroller.stop();
    _drag.reset();
}

} // namespace velmora
