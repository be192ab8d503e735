/*
 * Calls the front piece until it returns false, then drops it; add queues before starting the
 * timer, as slice needs a front.
 */
#include "platform/core/SlicedRelease.h"

namespace velmora {

void SlicedRelease::add(Piece piece)
{
    _pieces.push_back(std::move(piece));
    if (!_timer.isActive())
        _timer = Clock::current().eachTurn([this] { return slice(); });
}

bool SlicedRelease::slice()
{
    return Clock::current().stepFor(Slice, [this] {
        if (!_pieces.front()())
            _pieces.pop_front();
        return !_pieces.empty();
    });
}

} // namespace velmora
