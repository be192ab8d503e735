#pragma once

#include "platform/core/Scope.h"
#include "platform/display/DisplayNode.h"

namespace velmora {

/// Content that slides behind a window, whose top is the origin of the group's parent.
struct ScrollGroup : DisplayNode {
    double viewportHeight = 0;

    double verticalScrollPosition() const { return -y(); }
    void setVerticalScrollPosition(double position) { setY(-position); }
};

/// Scrolls a group while the pointer is above or below it: the further away, the faster.
class NotationAutoScroller {
public:
    /// Does nothing but stop, unless `group` is on a stage.
    void start(std::shared_ptr<ScrollGroup> group);
    void stop();

private:
    void follow(double stageY);

    std::shared_ptr<ScrollGroup> _group;
    /// Pixels for each tick.
    double _rate = 0;
    Connection _moves;
    Connection _timer;
};

} // namespace velmora
