#include "app/data/records/lessons/SyncBlock.h"

#include "app/data/util/MathUtils.h"

namespace velmora {

double SyncBlock::durationSeconds() const
{
    return MathUtils::round(endVideoSeconds() - videoSeconds(), 3);
}

void SyncBlock::addSyncPoint(const SyncPoint& point)
{
    syncPoints.push_back(point);
    sortPoints();
    dispatch(TIMES_CHANGED);
}

void SyncBlock::removePoint(const SyncPoint& point)
{
    if (const auto found = std::ranges::find(syncPoints, point); found != syncPoints.end()) {
        syncPoints.erase(found);
        sortPoints();
    }
    dispatch(TIMES_CHANGED);
}

void SyncBlock::sortPoints()
{
    std::ranges::stable_sort(syncPoints, {},
                             [](const SyncPoint& point) { return std::pair(point.measure, point.division); });
}

} // namespace velmora
