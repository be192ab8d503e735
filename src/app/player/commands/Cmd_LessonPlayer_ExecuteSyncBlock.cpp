/*
 * Makes the notation follow a video through one sync block. The block is checked first, so a
 * refused one leaves the tempo map and the selection untouched. Its points then become a custom
 * tempo map and its first and last points the selection, and playback starts with an offset taken
 * from the current time of the video.
 */
#include "app/player/commands/Cmd_LessonPlayer_ExecuteSyncBlock.h"

#include "app/data/events/EngravoEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"
#include "notation/model/ScoreModel.h"

namespace velmora {
namespace {

using namespace notation;

/// Seconds given to the music before a block. It is never played, but the tempo map has to begin with the score.
constexpr double LEAD_IN = 5;

MeasureModelPoint positionOf(const SyncPoint& point)
{
    return {static_cast<double>(point.measure), toInt(point.division)};
}

std::vector<TempoPoint> tempoPointsOf(const std::vector<SyncPoint>& syncPoints)
{
    const SyncPoint& first = syncPoints.front();
    // A block that opens the score starts at time 0, any other at 5000 ms. With a first point at
    // 12 s in a later measure the base is 7, so a point at 14.5 s lands at 7500 ms.
    const double base = positionOf(first) == MeasureModelPoint() ? first.position : first.position - LEAD_IN;
    std::vector<TempoPoint> points;
    for (const SyncPoint& point : syncPoints)
        points.push_back({positionOf(point), toInt((point.position - base) * 1000)});
    return points;
}

bool liesInScore(MeasureModelPoint point, const PluginHelper& score)
{
    // The measure must be known to exist before it is looked up for its first division.
    return score.hasMeasureById(point.measureId) &&
           point.divisionIndex >= score.getMeasureById(point.measureId).startDivisionIndex();
}

} // namespace

void Cmd_LessonPlayer_ExecuteSyncBlock::execute()
{
    // It takes two points to span a stretch of music.
    if (!_block || _block->syncPoints.size() < 2)
        return;
    if (const std::optional<QString> reason = obstacle())
        return VelmoraLogger::log(QString("Skipping sync block %1: %2").arg(_block->id).arg(*reason), LogLevel::WARN);
    const std::vector<SyncPoint>& points = _block->syncPoints;
    _engravo.setCustomTempoPoints(tempoPointsOf(points));
    _engravo.setDivisionSelection(positionOf(points.front()), positionOf(points.back()));
    // With the video at 13.2 s and the first point at 12 s, the music starts 1200 ms into the
    // block.
    const double videoLead = _model.currentSegmentSeconds() - points.front().position;
    _bus.dispatch(EngravoPlayEvent::PLAY, {.startOffset = toInt(videoLead * 1000)});
}

std::optional<QString> Cmd_LessonPlayer_ExecuteSyncBlock::obstacle() const
{
    if (!_engravo.hasRenderedScore())
        return "no score is rendered";
    if (!std::isfinite(_model.currentSegmentSeconds()))
        return "the time of the video is unknown";
    double previousTime = -Infinity;
    for (const SyncPoint& point : _block->syncPoints) {
        if (!liesInScore(positionOf(point), _engravo.pluginHelper()))
            return "a point lies outside the score";
        // The exchange stores this time and yields the one before, so two neighbours with equal
        // times are refused. The infinite starting value matches no finite first point.
        if (!std::isfinite(point.position) || std::exchange(previousTime, point.position) == point.position)
            return "a point has no time of its own";
    }
    return std::nullopt;
}

} // namespace velmora
