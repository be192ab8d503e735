/*
 * Converts between measure positions, unadjusted time, which runs at CONSTANT_TEMPO throughout,
 * and adjusted time, which follows the tempo points and tempoFactor. Each conversion looks up the
 * last tempo point at or before its target and counts on from there, so the points must rise on
 * the scale that is searched. During playback the same lookup tells when another tempo point has
 * been reached.
 */
#include "notation/playback/TempoPlugin.h"

#include "notation/playback/MidiUtil.h"

#include <utility>

namespace velmora::notation {

namespace {

/// A tempo of 0, with which the cursor waits for a video, makes spans endless; such a span stays at its origin.
int timeAfter(int origin, double span)
{
    constexpr double LIMIT = std::numeric_limits<int>::max();
    // Clamped while still a double, because converting a value too large for an int is undefined.
    // An origin of 5000 and a span of 3e9 give 2147483647.
    return std::isfinite(span) ? toInt(std::clamp(span + origin, -LIMIT, LIMIT)) : origin;
}

} // namespace

TempoPlugin::TempoPlugin(Engravo& engravo, PluginHelper& helper) : PluginBase(engravo, helper)
{
    calculateAndSetTempoPoints();
}

void TempoPlugin::calculateAndSetTempoPoints()
{
    _tempoPoints.clear();
    // Without measures the list stays empty, and conversions throw until there are points.
    if (!score() || score()->measures().empty())
        return;
    // Evaluation and the metronome rely on one tempo for the whole piece.
    const MeasureSliceModel& first = *score()->measures().front();
    const int written = score()->defaultTempo();
    // The score's tempo counts quarters, while a tempo point counts beats of the measure's own
    // unit, so 60 quarters become 120 eighths in 6/8. A tempo of 0 or less counts as not given.
    _tempoPoints.push_back({.measureModelPoint = {first.id, 0},
                            .adjustedMillis = 0,
                            .unadjustedMillis = 0,
                            .tempo = written > 0 ? MidiUtil::getTempoFromQuarterTempo(written, first.timeSig().beatType)
                                                 : CONSTANT_TEMPO});
}

// Fills in what the points leave open, where a negative tempo or unadjusted time stands for "not
// known". Each tempo comes from the beats and milliseconds up to the next point.
std::vector<TempoPoint> TempoPlugin::calculateTempoValues(std::vector<TempoPoint> points,
                                                          bool lastTakesSegmentTempo) const
{
    if (points.empty())
        return {};
    // The list must begin at time 0, so that a time before the first given point still has a point
    // to count from.
    std::vector<TempoPoint> timed{points.front().adjustedMillis == 0 ? points.front()
                                                                     : TempoPoint{.adjustedMillis = 0}};
    timed.front().unadjustedMillis = 0;
    // Keeps only points later than the last one kept: 0, 2000, 2000, 1500, 4000 become 0, 2000,
    // 4000. Every span below is therefore longer than 0 milliseconds, which the tempo calculation
    // needs.
    for (const TempoPoint& point : points)
        if (point.adjustedMillis > timed.back().adjustedMillis)
            timed.push_back(point);

    double segmentTempo = CONSTANT_TEMPO;
    for (std::size_t index = 1; index < timed.size(); ++index) {
        TempoPoint& previous = timed[index - 1];
        TempoPoint& point = timed[index];
        const int millis = point.adjustedMillis - previous.adjustedMillis;
        // Four beats in 2000 milliseconds make a tempo of 120. Only the span to the last point
        // counts that point's own division in.
        segmentTempo =
            MidiUtil::getTempoFromBeats(beatsFrom(previous, point.measureModelPoint, &point == &timed.back()), millis);
        if (previous.tempo < 0)
            previous.tempo = segmentTempo;
        // Relies on the previous point being complete: its tempo was settled just above and its
        // unadjusted time in the round before. If CONSTANT_TEMPO were 60, 2000 milliseconds at 120
        // would add 4000.
        if (point.unadjustedMillis < 0)
            point.unadjustedMillis = timeAfter(
                previous.unadjustedMillis, MidiUtil::getMillisFromTempoChange(millis, previous.tempo, CONSTANT_TEMPO));
    }
    // No span follows the last point, so on request it takes the tempo of the span before, even
    // over one it was given. A single point gets CONSTANT_TEMPO.
    if (lastTakesSegmentTempo)
        timed.back().tempo = segmentTempo;
    return timed;
}

template <typename T>
std::optional<TempoPoint> TempoPlugin::findPoint(T TempoPoint::*scale, T target) const
{
    const std::vector<TempoPoint>& points = tempoPoints();
    // With points at 0, 2000 and 4000, a target of 1999 finds the first, 2000 the second and 9000
    // the last. Of points that share a value the latest wins. An empty list gives nothing, as its
    // begin is also its end.
    const auto beyond = std::ranges::find_if(points, [&](const TempoPoint& point) { return point.*scale > target; });
    return beyond == points.begin() ? std::nullopt : std::optional(*std::prev(beyond));
}

template <typename T>
TempoPoint TempoPlugin::requirePoint(T TempoPoint::*scale, T target) const
{
    // Must precede the return, which evaluates front() even when a point is found.
    if (tempoPoints().empty())
        throw std::runtime_error(
            "TempoPoints have not been set yet! Make sure at least one of these are set by calling "
            "setTempoPoints(Array) before playing the piece.");
    return findPoint(scale, target).value_or(tempoPoints().front());
}

double TempoPlugin::beatsFrom(const TempoPoint& from, MeasureModelPoint point, bool inclusive) const
{
    // Unlike the origin of the span, its target must be a measure of the score.
    pluginHelper().getMeasureById(point.measureId);
    return pluginHelper().getNumBeatsBetweenPoints(from.measureModelPoint, point, inclusive);
}

int TempoPlugin::getUnadjustedTimeFromDivision(MeasureModelPoint point, bool inclusive) const
{
    const TempoPoint from = requirePoint(&TempoPoint::measureModelPoint, point);
    // Leaves tempoFactor out, so that playing faster or slower does not move unadjusted times.
    return timeAfter(from.unadjustedMillis,
                     MidiUtil::getMillisFromBeat(beatsFrom(from, point, inclusive), CONSTANT_TEMPO));
}

int TempoPlugin::getAdjustedTimeFromDivision(MeasureModelPoint point, bool inclusive) const
{
    const TempoPoint from = requirePoint(&TempoPoint::measureModelPoint, point);
    return timeAfter(from.adjustedMillis,
                     MidiUtil::getMillisFromBeat(beatsFrom(from, point, inclusive), from.tempo * tempoFactor));
}

int TempoPlugin::getAdjustedTimeFromUnadjusted(int unadjustedMillis) const
{
    const int time = std::max(unadjustedMillis, 0);
    const TempoPoint from = requirePoint(&TempoPoint::unadjustedMillis, time);
    // If CONSTANT_TEMPO were 60 and the factor 1, a point at 4000 unadjusted and 2000 adjusted
    // with tempo 120 would turn 5000 into 2500. getUnadjustedTimeFromAdjusted goes the opposite
    // way, from 2500 to 5000.
    return timeAfter(from.adjustedMillis, MidiUtil::getMillisFromTempoChange(time - from.unadjustedMillis,
                                                                             CONSTANT_TEMPO, from.tempo * tempoFactor));
}

int TempoPlugin::getUnadjustedTimeFromAdjusted(int adjustedMillis) const
{
    const int time = std::max(adjustedMillis, 0);
    const TempoPoint from = requirePoint(&TempoPoint::adjustedMillis, time);
    return timeAfter(from.unadjustedMillis, MidiUtil::getMillisFromTempoChange(
                                                time - from.adjustedMillis, from.tempo * tempoFactor, CONSTANT_TEMPO));
}

std::optional<TempoPoint> TempoPlugin::getTempoPointForDivision(MeasureModelPoint point) const
{
    return findPoint(&TempoPoint::measureModelPoint, point);
}

std::optional<TempoPoint> TempoPlugin::getTempoPointAtAdjustedTime(int adjustedMillis) const
{
    return findPoint(&TempoPoint::adjustedMillis, adjustedMillis);
}

std::optional<TempoPoint> TempoPlugin::getTempoPointAtUnadjustedTime(int unadjustedMillis) const
{
    return findPoint(&TempoPoint::unadjustedMillis, unadjustedMillis);
}

void TempoPlugin::onPlayElapse(const PlayElapseEvent& event)
{
    // Sends only when the point differs from the last one reported, and stores the new one before
    // the listeners run. The first event has no old tempo.
    if (const auto point = getTempoPointAtAdjustedTime(toInt(event.timestamp)); point && point != _currentTempoPoint)
        dispatch(TempoEvent::TEMPO_CHANGED,
                 {.currentTempo = *point, .oldTempo = std::exchange(_currentTempoPoint, point)});
}

} // namespace velmora::notation
