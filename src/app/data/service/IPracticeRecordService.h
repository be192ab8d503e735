#pragma once

#include "app/data/records/users/Badge.h"
#include "app/data/records/users/PracticeRecord.h"
#include "app/data/records/users/User.h"
#include "app/data/records/users/UserSegmentAggregate.h"
#include "app/data/service/ListRequests.h"
#include "platform/core/Promise.h"

namespace velmora {

struct UserTotals {
    unsigned total_points = 0;
    unsigned total_time = 0;

    void copyInto(User& user) const
    {
        user.total_points = total_points;
        user.total_time = total_time;
    }
};

struct AddRecordsReply {
    /// None in an answer that did not come from the web service.
    std::optional<UserTotals> user;
    std::vector<PracticeRecord> practiceRecords;
    std::vector<Badge> badges;
    /// The progress store's own records, already updated and saved.
    std::vector<std::shared_ptr<UserSegmentAggregate>> userSegmentAggregates;
    double timeSessionPointsAwarded = NaN;
    double performanceSessionPointsAwarded = NaN;
    double starsAwarded = NaN;
};

class IPracticeRecordService {
public:
    virtual ~IPracticeRecordService() = default;

    virtual Promise<std::vector<PracticeRecord>> getList(const PracticeRecordGetListRequest& request) = 0;
    virtual Promise<AddRecordsReply> addRecords(const std::vector<PracticeRecord>& practiceRecords) = 0;
};

} // namespace velmora
