/*
 * Fills in, uploads and settles practice records. A record is opened from the current lesson and
 * segment, and the reply to its upload brings the totals that are copied into the user.
 */
#include "app/player/PracticeRecords.h"

#include "app/data/events/LessonPlayerEvents.h"
#include "app/player/LessonPlayerModel.h"
#include "platform/io/Conversions.h"

namespace velmora {

PracticeRecord openPracticeRecord(const User& user, const LessonPlayerModel& lessonModel, const QString& mode,
                                  double beganAt)
{
    PracticeRecord record;
    record.user_id = user.id;
    record.lesson_id = lessonModel.currentLesson()->id;
    record.segment_id = lessonModel.currentSegment()->id;
    record.mode = mode;
    record.date = dateFromMillis(beganAt);
    // The id is made from the user and the date, so the date must be set first.
    record.uuid = PracticeRecord::makeUuid(user.id, record.date);
    return record;
}

void applyUserTotals(const AddRecordsReply& reply, User& user, EventBus& bus)
{
    if (!reply.user)
        return;
    // The totals are copied before the event, so listeners already read the new ones.
    reply.user->copyInto(user);
    bus.dispatch(SongProgressEvent::SCORES_INVALIDATED);
}

void sendPracticeRecord(const PracticeRecord& record, std::shared_ptr<User> user, PracticeRecordManager& manager,
                        EventBus& bus)
{
    // The callback shares ownership of the user but only refers to the bus, which must outlive the
    // request.
    manager.recordPracticeRecord({record}).then(
        [user = std::move(user), &bus](const AddRecordsReply& reply) { applyUserTotals(reply, *user, bus); });
}

} // namespace velmora
