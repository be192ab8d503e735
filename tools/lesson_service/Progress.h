#pragma once

#include "lesson_service/Call.h"
#include "platform/io/StoredForm.h"

namespace velmora::lesson_service {

/// A learner's running totals on one segment. Times are in seconds, accuracies in percent.
struct SegmentProgress {
    unsigned user_id = 0;
    unsigned segment_id = 0;
    unsigned time_video = 0;
    unsigned time_practice = 0;
    unsigned time_perform = 0;
    unsigned time_total = 0;
    int practice_best_accuracy = 0;
    int practice_newest_accuracy = 0;
    int practice_progress = 0;
    int perform_best_accuracy = 0;
    int perform_newest_accuracy = 0;
    int perform_best_stars = 0;
    double time_modified = 0;
};

struct Award {
    int timePoints = 0;
    int performancePoints = 0;
    int stars = 0;
    /// Accuracy gained since the take before.
    int progress = 0;
};

/// All that one learner has done.
struct Progress {
    std::vector<SegmentProgress> segments;
    /// The "guid" of every record counted, in the order of their ids.
    QStringList records;
    unsigned points = 0;
    unsigned stars = 0;

    /// A record that was counted before earns nothing, and one of no time at all changes nothing.
    Award count(const Fields& record);
    unsigned seconds() const;
    /// In the form of a reply; null for a segment never touched.
    QJsonValue aggregateOf(unsigned segmentId) const;
};

} // namespace velmora::lesson_service

namespace velmora {

/// Also the members of an aggregate in a reply.
template <>
struct StoredForm<lesson_service::SegmentProgress> {
    static void members(auto& segment, auto member)
    {
        member("user_id", segment.user_id);
        member("segment_id", segment.segment_id);
        member("time_video", segment.time_video);
        member("time_practice", segment.time_practice);
        member("time_perform", segment.time_perform);
        member("time_total", segment.time_total);
        member("practice_best_accuracy", segment.practice_best_accuracy);
        member("practice_newest_accuracy", segment.practice_newest_accuracy);
        member("practice_progress", segment.practice_progress);
        member("perform_best_accuracy", segment.perform_best_accuracy);
        member("perform_newest_accuracy", segment.perform_newest_accuracy);
        member("perform_best_stars", segment.perform_best_stars);
        member("time_modified", segment.time_modified);
    }
};

template <>
struct StoredForm<lesson_service::Progress> {
    static void members(auto& progress, auto member)
    {
        member("segments", progress.segments);
        member("records", progress.records);
        member("points", progress.points);
        member("stars", progress.stars);
    }
};

} // namespace velmora
