#pragma once

#include "platform/display/DisplayNode.h"

namespace velmora {

/// The root of a tree that is on show. Whoever shows it feeds in the pointer, in the stage's coordinates; where
/// nothing is drawn the stage itself is the target.
class Stage : public DisplayNode {
public:
    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    void leave();
    void scroll(QPointF position, QPointF distance);

private:
    /// Null for the stage itself, which need not be shared.
    std::shared_ptr<DisplayNode> childAt(QPointF position);
    void send(EventType<PointerEvent> type, const std::shared_ptr<DisplayNode>& child, QPointF position);

    std::weak_ptr<DisplayNode> _pressed;
};

} // namespace velmora
