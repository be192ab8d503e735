#include "app/data/service/PracticeRecordManager.h"

#include "app/data/log/VelmoraLogger.h"
#include "app/data/service/APIError.h"
#include "app/data/stores/LocalUserProfileDAO.h"
#include "platform/io/Conversions.h"

namespace velmora {
namespace {

/// Keeps a request small however long the user was offline.
constexpr std::size_t RECORDS_PER_UPLOAD = 100;

void keepForLater(const std::vector<PracticeRecord>& records)
{
    LocalUserProfileDAO& profiles = LocalUserProfileDAO::getInstance();
    for (PracticeRecord record : records) {
        // A selection would keep its whole score in memory.
        record.setSelection(std::nullopt);
        if (const auto profile = profiles.getByUserId(record.user_id))
            profile->practiceRecords.push_back(std::move(record));
        else
            VelmoraLogger::log("A practice record was dropped: its user has no profile", LogLevel::WARN);
    }
    profiles.save();
}

void logFailedUpload(const Failure& failure)
{
    VelmoraLogger::log("Could not upload practice records: " + toQString(failure.message()), LogLevel::WARN);
}

bool isOutage(const Failure& failure)
{
    const auto error = failure.as<APIError>();
    return error && error->errorID == APIError::CONNECTION_ERROR;
}

} // namespace

Promise<AddRecordsReply> PracticeRecordManager::recordPracticeRecord(const std::vector<PracticeRecord>& records)
{
    return _model.offlineMode() ? recordPracticeRecordOffline(records) : recordPracticeRecordOnline(records);
}

Promise<AddRecordsReply> PracticeRecordManager::recordPracticeRecordOffline(const std::vector<PracticeRecord>& records)
{
    keepForLater(records);
    return Promise<AddRecordsReply>::resolved({.practiceRecords = records});
}

Promise<AddRecordsReply> PracticeRecordManager::recordPracticeRecordOnline(const std::vector<PracticeRecord>& records)
{
    const Deferred<AddRecordsReply> answer;
    _scope.then(
        _service.addRecords(records),
        [this, answer, userId = records.empty() ? 0 : records.front().user_id](const AddRecordsReply& reply) {
            answer.resolve(reply);
            sendWaitingRecords(userId);
        },
        [answer, records](const Failure& failure) {
            logFailedUpload(failure);
            if (isOutage(failure))
                keepForLater(records);
            answer.resolve({.practiceRecords = records});
        });
    return answer.promise();
}

void PracticeRecordManager::sendWaitingRecords(unsigned userId)
{
    // Someone else may have signed in while the last upload was under way, and the session is then theirs.
    if (_model.offlineMode() || !_model.currentUser || _model.currentUser->id != userId)
        return;
    const auto profile = _model.currentUser->localUserProfile();
    if (!profile || profile->practiceRecords.empty() || !_catchingUp.insert(userId).second)
        return;

    const auto count = static_cast<std::ptrdiff_t>(std::min(profile->practiceRecords.size(), RECORDS_PER_UPLOAD));
    const auto oldest = profile->practiceRecords.begin();
    _scope.then(
        _service.addRecords({oldest, oldest + count}),
        [this, userId, profile, count] {
            auto& waiting = profile->practiceRecords;
            waiting.erase(waiting.begin(), waiting.begin() + std::min(count, std::ssize(waiting)));
            profile->save();
            _catchingUp.erase(userId);
            sendWaitingRecords(userId);
        },
        [this, userId](const Failure& failure) {
            logFailedUpload(failure);
            _catchingUp.erase(userId);
        });
}

} // namespace velmora
