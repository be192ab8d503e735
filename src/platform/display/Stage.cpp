/*
 * Turns raw pointer input into events that bubble up from the child under the pointer, or from the
 * stage where there is none. The shared pointer from `childAt` keeps the child alive while
 * handlers run, even if one removes it from the tree.
 */
#include "platform/display/Stage.h"

namespace velmora {

void Stage::press(QPointF position)
{
    const auto child = childAt(position);
    _pressed = child;
    send(PointerEvent::PRESS, child, position);
}

void Stage::move(QPointF position)
{
    send(PointerEvent::MOVE, childAt(position), position);
}

void Stage::release(QPointF position)
{
    const auto child = childAt(position);
    // A click needs press and release on the same child, and the stage itself gets none. The
    // pressed child is forgotten before handlers run.
    const bool isClick = std::exchange(_pressed, {}).lock() == child && child;
    send(PointerEvent::RELEASE, child, position);
    if (isClick)
        send(PointerEvent::CLICK, child, position);
}

void Stage::leave()
{
    _pressed.reset();
    send(PointerEvent::LEAVE, nullptr, {});
}

void Stage::scroll(QPointF position, QPointF distance)
{
    const auto child = childAt(position);
    DisplayNode* target = child ? child.get() : this;
    target->bubble(ScrollEvent::SCROLL, {.target = target, .stagePosition = position, .distance = distance});
}

std::shared_ptr<DisplayNode> Stage::childAt(QPointF position)
{
    DisplayNode* node = nodeAt(position);
    return node && node != this ? node->shared_from_this() : nullptr;
}

void Stage::send(EventType<PointerEvent> type, const std::shared_ptr<DisplayNode>& child, QPointF position)
{
    DisplayNode* target = child ? child.get() : this;
    target->bubble(type, {.target = target, .stagePosition = position});
}

} // namespace velmora
