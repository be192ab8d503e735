#pragma once

#include "app/data/records/users/Badge.h"
#include "app/data/records/users/PracticeRecord.h"
#include "app/data/service/readers/ReplyObject.h"
#include "platform/net/Form.h"

namespace velmora {

namespace PracticeRecordFactory {
/// Reads nothing but "detail" unless that is a `PracticeRecordDetail` text.
PracticeRecord deserializePracticeRecord(const ReplyObject& reply);
/// Writes the record as "practiceRecords[index][...]".
void packURLVariables(Form& form, std::size_t index, const PracticeRecord& record);
} // namespace PracticeRecordFactory

namespace BadgeFactory {
Badge deserializeBadge(const ReplyObject& reply);
UserBadge deserializeUserBadge(const ReplyObject& reply);
} // namespace BadgeFactory

} // namespace velmora
