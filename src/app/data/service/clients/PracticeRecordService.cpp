/*
 * Fetches practice records and hands in new ones. For new ones, the records are packed into one
 * form, and the reply is read into an AddRecordsReply with the user's totals and what was awarded.
 */
#include "app/data/service/clients/PracticeRecordService.h"

#include "app/data/service/readers/LessonReaders.h"
#include "app/data/service/readers/PracticeReaders.h"

namespace velmora {
namespace {

// Reads the two totals alone, so the reply need not hold a whole user.
UserTotals readTotals(const ReplyObject& user)
{
    return {.total_points = user.natural("total_points"), .total_time = user.natural("total_time")};
}

AddRecordsReply readAddRecordsReply(const ReplyObject& reply)
{
    // The user is optional: without one there are no totals, and PracticeRecordManager then leaves
    // the current user as is.
    return {.user = reply.optional("User", readTotals),
            .practiceRecords = reply.list("PracticeRecords", PracticeRecordFactory::deserializePracticeRecord),
            .badges = reply.list("Badges", BadgeFactory::deserializeBadge),
            .userSegmentAggregates =
                reply.list("UserSegmentAggregates", SegmentFactory::deserializeUserSegmentAggregate),
            .timeSessionPointsAwarded = reply.real("TimeSessionPointsAwarded"),
            .performanceSessionPointsAwarded = reply.real("PerformanceSessionPointsAwarded"),
            .starsAwarded = reply.real("StarsAwarded")};
}

} // namespace

Promise<std::vector<PracticeRecord>> PracticeRecordService::getList(const PracticeRecordGetListRequest& listRequest)
{
    return requestList("/practiceRecords", listRequest.toForm(), "PracticeRecords",
                       PracticeRecordFactory::deserializePracticeRecord);
}

Promise<AddRecordsReply> PracticeRecordService::addRecords(const std::vector<PracticeRecord>& practiceRecords)
{
    Form form;
    // The index keeps the fields of several records apart within one form: two records are packed
    // under 0 and 1.
    for (std::size_t index = 0; const PracticeRecord& record : practiceRecords)
        PracticeRecordFactory::packURLVariables(form, index++, record);
    // The form is moved because it can be large and is not needed again.
    return request("/practiceRecords/add-records", std::move(form)).then(readAddRecordsReply);
}

} // namespace velmora
