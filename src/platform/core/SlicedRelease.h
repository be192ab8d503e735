#pragma once

#include "platform/core/Clock.h"

#include <deque>
#include <functional>
#include <memory>

namespace velmora {

/// Lets go of large structures a piece at a time between frames, so that dropping a long score's drawing holds the
/// UI thread no longer than a slice. Pieces go in the order they were handed in; whatever is left when the release
/// itself goes is let go at once.
class SlicedRelease {
public:
    /// Lets go of a little more at each call, and tells whether anything is left. Each call should take microseconds,
    /// as the time is looked at between calls.
    using Piece = std::function<bool()>;

    /// How long it lets go before the window gets its turn: short, as nothing waits for it.
    static inline Millis Slice = 10ms;

    SlicedRelease() = default;
    SlicedRelease(const SlicedRelease&) = delete;
    SlicedRelease& operator=(const SlicedRelease&) = delete;

    void add(Piece piece);
    /// Lets go of a container's values, last first, a few at each call.
    template <typename Container>
    void addFromBack(Container values)
    {
        if (values.empty())
            return;
        add([values = std::make_shared<Container>(std::move(values))] {
            for (int count = 0; count < VALUES_PER_CALL && !values->empty(); ++count)
                values->pop_back();
            return !values->empty();
        });
    }

    /// Whether all that was handed in is gone.
    bool idle() const { return _pieces.empty(); }

private:
    static constexpr int VALUES_PER_CALL = 16;

    /// Tells whether anything is left.
    bool slice();

    std::deque<Piece> _pieces;
    Connection _timer;
};

} // namespace velmora
