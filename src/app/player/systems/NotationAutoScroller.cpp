#include "app/player/systems/NotationAutoScroller.h"

#include "platform/display/Stage.h"

namespace velmora {
namespace {

constexpr Millis TICK = 50ms;

double rateBeyondEdge(double distance)
{
    struct Gear {
        double minDistance;
        double rate;
    };
    for (const Gear gear : {Gear{90, 60}, Gear{60, 40}, Gear{30, 20}, Gear{0, 8}})
        if (distance > gear.minDistance)
            return gear.rate;
    return 0;
}

} // namespace

void NotationAutoScroller::start(std::shared_ptr<ScrollGroup> group)
{
    stop();
    if (!group || !group->stage())
        return;
    _group = std::move(group);
    _moves = _group->stage()->listen(PointerEvent::MOVE,
                                     [this](const PointerEvent& move) { follow(move.stagePosition.y()); });
}

void NotationAutoScroller::stop()
{
    _timer.end();
    _moves.end();
    _group.reset();
}

void NotationAutoScroller::follow(double stageY)
{
    if (!_group->stage())
        return stop();
    const double top = _group->parent()->mapTo(*_group->stage(), {}).y();
    _rate = rateBeyondEdge(stageY - (top + _group->viewportHeight)) - rateBeyondEdge(top - stageY);
    if (_rate == 0)
        _timer.end();
    else if (!_timer.isActive())
        _timer = Clock::current().every(
            TICK, [this] { _group->setVerticalScrollPosition(_group->verticalScrollPosition() + _rate); });
}

} // namespace velmora
