/*
 * Scrolls a group while the pointer is above or below its viewport, faster the further out it is.
 * Pointer moves set the rate, and a repeating timer applies it, so scrolling goes on while the
 * pointer rests.
 */
#include "app/player/systems/NotationAutoScroller.h"

#include "platform/display/Stage.h"

namespace velmora {
namespace {

constexpr Millis TICK = 50ms;

// Pixels for each tick, and how far beyond the edge the pointer must be for them.
constexpr double NO_SCROLL_RATE = 0;
constexpr double SLOW_SCROLL_RATE = 8;
constexpr double MEDIUM_SCROLL_RATE = 20;
constexpr double MEDIUM_SCROLL_Y_MIN = 30;
constexpr double FAST_SCROLL_RATE = 40;
constexpr double FAST_SCROLL_Y_MIN = 60;
constexpr double FASTEST_SCROLL_RATE = 60;
constexpr double FASTEST_SCROLL_Y_MIN = 90;

double rateBeyondEdge(double distance)
{
    // The limits are exclusive: at exactly 30 pixels the rate is still the slow one.
    if (distance > FASTEST_SCROLL_Y_MIN)
        return FASTEST_SCROLL_RATE;
    if (distance > FAST_SCROLL_Y_MIN)
        return FAST_SCROLL_RATE;
    if (distance > MEDIUM_SCROLL_Y_MIN)
        return MEDIUM_SCROLL_RATE;
    return distance > 0 ? SLOW_SCROLL_RATE : NO_SCROLL_RATE;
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
    // Positive below the viewport, negative above it. With the top at 100 and a height of 400, a
    // pointer at 535 is 35 beyond the edge and gives 20.
    _rate = rateBeyondEdge(stageY - (top + _group->viewportHeight)) - rateBeyondEdge(top - stageY);
    // A running timer is left alone, as it reads the new `_rate` at its next tick.
    if (_rate == NO_SCROLL_RATE)
        _timer.end();
    else if (!_timer.isActive())
        _timer = Clock::current().every(
            TICK, [this] { _group->setVerticalScrollPosition(_group->verticalScrollPosition() + _rate); });
}

} // namespace velmora
