#include "app/data/service/PracticeRecordManager.h"

#include "app/data/log/VelmoraLogger.h"
#include "app/data/service/APIError.h"
#include "app/data/stores/LocalUserProfileDAO.h"
#include "platform/io/Conversions.h"

namespace velmora {
namespace {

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
            sendWaitingRecords({userId});
        },
        [answer, records](const Failure& failure) {
            logFailedUpload(failure);
            if (isOutage(failure))
                keepForLater(records);
            answer.resolve({.practiceRecords = records});
        });
    return answer.promise();
}

void PracticeRecordManager::sendWaitingRecords(CatchUp catchUp)
{
    // Someone else may have signed in while the last upload was under way, and the session is then theirs.
    if (_model.offlineMode() || !_model.currentUser || _model.currentUser->id != catchUp.userId)
        return;
    const auto profile = _model.currentUser->localUserProfile();
    if (!profile)
        return;
    const auto next =
        profile->practiceRecords | std::views::drop(catchUp.numRefused) | std::views::take(catchUp.recordsPerUpload);
    if (next.empty() || !_catchingUp.insert(catchUp.userId).second)
        return;

    const std::ptrdiff_t count = std::ssize(next);
    _scope.then(
        _service.addRecords({next.begin(), next.end()}),
        [this, catchUp, profile, count] {
            const auto sent = profile->practiceRecords.begin() + catchUp.numRefused;
            profile->practiceRecords.erase(sent, sent + count);
            profile->save();
            _catchingUp.erase(catchUp.userId);
            sendWaitingRecords(catchUp);
        },
        [this, catchUp, count](const Failure& failure) {
            logFailedUpload(failure);
            _catchingUp.erase(catchUp.userId);
            // A refusal does not name its record. Sent one at a time, a bad one cannot hold up the others.
            if (!isOutage(failure))
                sendWaitingRecords(
                    {.userId = catchUp.userId, .recordsPerUpload = 1, .numRefused = catchUp.numRefused + (count == 1)});
        });
}

} // namespace velmora
