#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Number.h"

#include <vector>

namespace velmora {

/// A score position tied to a time in the video.
struct SyncPoint {
    unsigned id = 0;
    unsigned measure = 0;
    unsigned division = 0;
    /// Seconds into the video.
    double position = NaN;

    bool operator==(const SyncPoint&) const = default;
};

/// One stretch of the lesson video that is tied to the score.
class SyncBlock : public EventDispatcher {
public:
    static constexpr EventType<Event> TIMES_CHANGED{"timesChanged"};

    double videoSeconds() const { return syncPoints.empty() ? 0 : syncPoints.front().position; }
    double endVideoSeconds() const { return syncPoints.empty() ? 0 : syncPoints.back().position; }
    /// To the millisecond. Negative if the package gave the points out of order.
    double durationSeconds() const;

    void addSyncPoint(const SyncPoint& point);
    void removePoint(const SyncPoint& point);
    /// By score position.
    void sortPoints();

    unsigned id = 0;
    unsigned segmentId = 0;
    std::vector<SyncPoint> syncPoints;
};

} // namespace velmora
