#include "platform/core/SlicedRelease.h"

namespace velmora {

void SlicedRelease::add(Piece piece)
{
    _pieces.push_back(std::move(piece));
    if (!_timer.isActive())
        _timer = Clock::current().every(0ms, [this] { slice(); });
}

void SlicedRelease::slice()
{
    const bool more = Clock::current().stepFor(Slice, [this] {
        if (!_pieces.front()())
            _pieces.pop_front();
        return !_pieces.empty();
    });
    if (!more)
        _timer.end();
}

} // namespace velmora
