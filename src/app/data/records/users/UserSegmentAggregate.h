#pragma once

#include "platform/core/EventDispatcher.h"

#include <QDateTime>

namespace velmora {

/// One user's progress on one segment, as the web service computes it. Replies update it in place, and then send
/// `UserScoringEvent::SEGMENT_SCORING_UPDATED` on it. Accuracies are in percent.
struct UserSegmentAggregate : EventDispatcher {
    unsigned user_id = 0;
    unsigned segment_id = 0;
    unsigned time_practice = 0;
    unsigned time_video = 0;
    unsigned time_perform = 0;
    unsigned time_total = 0;
    unsigned practice_best_accuracy = 0;
    unsigned practice_newest_accuracy = 0;
    int practice_progress = 0;
    unsigned perform_best_accuracy = 0;
    unsigned perform_best_stars = 0;
    QDateTime time_modified;
};

} // namespace velmora
