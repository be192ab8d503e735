#pragma once

#include "app/data/service/PracticeRecordManager.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class LessonPlayerModel;

// What takes, videos and documents have in common when they report to the web service.

/// A record of the current segment, with its id. A lesson and a segment must be open.
PracticeRecord openPracticeRecord(const User& user, const LessonPlayerModel& lessonModel, const QString& mode,
                                  double beganAt = Clock::current().now());

/// Takes the user's new totals from a reply of the web service and announces them. A local answer changes nothing.
void applyUserTotals(const AddRecordsReply& reply, User& user, EventBus& bus);

/// Uploads a record that earns nothing but new totals. The reply is applied even if the sender has gone by then.
void sendPracticeRecord(const PracticeRecord& record, std::shared_ptr<User> user, PracticeRecordManager& manager,
                        EventBus& bus);

} // namespace velmora
