/*
 * Counts practice records into a learner's progress and works out the points and stars each one
 * earns. A record is first reduced to whole seconds and checked for being a repeat; only then is
 * its segment found or created, updated by mode and the award added to the totals. Scores from the
 * application are forced into their ranges before they are used. Nothing is stored on disk here,
 * so the caller must save the account afterwards.
 */
#include "lesson_service/Progress.h"

#include "platform/core/Number.h"

#include <algorithm>
#include <cmath>

namespace velmora::lesson_service {
namespace {

constexpr double SECONDS_PER_TIME_POINT = 30;
constexpr int PERCENT_PER_POINT = 10;
constexpr int POINTS_PER_STAR = 5;
constexpr double LONGEST_RECORD_SECONDS = 24 * 60 * 60;

// Keeps a score between 0 and the given highest: 140 percent counts as 100, and a missing score as
// 0.
int numberWithin(const Fields& record, const QString& name, double highest)
{
    return toInt(std::clamp(record.number(name), 0.0, highest));
}

/// The time actually spent, in whole seconds. The application sends a record of a millisecond for a document that was
/// merely opened, and such a glance is no practice.
unsigned secondsOf(const Fields& record)
{
    // The duration is in milliseconds: 1499 gives 1 second, 400 gives 0. A day is the most that
    // one record can add.
    return toUint(std::clamp(roundHalfUp(record.number("duration") / 1000), 0.0, LONGEST_RECORD_SECONDS));
}

// Expects at least one second. A mode other than the three below still adds to the total time and
// earns time points.
Award applyRecord(SegmentProgress& segment, const Fields& record, unsigned seconds)
{
    const int accuracy = numberWithin(record, "scorePercentage", 100);
    // Each begun half minute earns a point: 30 seconds give 1, 31 give 2.
    Award award{.timePoints = toInt(std::ceil(seconds / SECONDS_PER_TIME_POINT))};

    const auto countTake = [&](unsigned& time, int& best, int& newest) {
        // Must come before the time and the newest score are overwritten. The first take has
        // nothing to compare with and gives 0; after 80 percent, a take of 70 gives -10.
        award.progress = time > 0 ? accuracy - newest : 0;
        // Integer division: 87 percent earn 8 points.
        award.performancePoints = accuracy / PERCENT_PER_POINT;
        time += seconds;
        best = std::max(best, accuracy);
        newest = accuracy;
    };
    const QString mode = record.text("mode");
    if (mode == "time") {
        segment.time_video += seconds;
    } else if (mode == "practice") {
        countTake(segment.time_practice, segment.practice_best_accuracy, segment.practice_newest_accuracy);
        segment.practice_progress = award.progress;
    } else if (mode == "perform") {
        countTake(segment.time_perform, segment.perform_best_accuracy, segment.perform_newest_accuracy);
        // Only stars beyond the segment's best are awarded, so repeating a take earns none again.
        // With a best of 1, a take with 3 stars awards 2, adds 10 points and raises the best to 3.
        award.stars = std::max(numberWithin(record, "starScore", 3) - segment.perform_best_stars, 0);
        award.performancePoints += award.stars * POINTS_PER_STAR;
        segment.perform_best_stars += award.stars;
    }
    segment.time_total += seconds;
    // The latest date wins, so records that arrive out of order do not set it back.
    segment.time_modified = std::max(segment.time_modified, record.number("date"));
    return award;
}

} // namespace

Award Progress::count(const Fields& record)
{
    const unsigned seconds = secondsOf(record);
    // Comes before the guid is noted, so a glance leaves no trace in the history.
    if (seconds == 0)
        return {};
    const QString guid = record.text("guid");
    if (!guid.isEmpty()) {
        // A record that is sent again earns nothing. Records without a guid cannot be recognised
        // and count each time.
        if (records.contains(guid))
            return {};
        records.append(guid);
    }

    const unsigned segmentId = record.natural("segment_id");
    auto segment = std::ranges::find(segments, segmentId, &SegmentProgress::segment_id);
    // The first counted record of a segment creates its entry; the insert gives back its position
    // for the update below.
    if (segment == segments.end())
        segment = segments.insert(segment, {.user_id = record.natural("user_id"), .segment_id = segmentId});
    const Award award = applyRecord(*segment, record, seconds);
    points += award.timePoints + award.performancePoints;
    stars += award.stars;
    return award;
}

unsigned Progress::seconds() const
{
    unsigned total = 0;
    for (const SegmentProgress& segment : segments)
        total += segment.time_total;
    return total;
}

QJsonValue Progress::aggregateOf(unsigned segmentId) const
{
    const auto segment = std::ranges::find(segments, segmentId, &SegmentProgress::segment_id);
    // The null value tells callers that the segment was never practised; they test for an object.
    if (segment == segments.end())
        return {};
    // The tag is for this service's own file; the application reads the members alone.
    QJsonObject aggregate = toStored(*segment).toObject();
    aggregate.remove(detail::TYPE_TAG);
    return aggregate;
}

} // namespace velmora::lesson_service
