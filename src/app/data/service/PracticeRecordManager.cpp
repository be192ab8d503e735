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

void forget(const std::vector<PracticeRecord>& records)
{
    LocalUserProfileDAO& profiles = LocalUserProfileDAO::getInstance();
    for (const auto& profile : profiles.values())
        for (const PracticeRecord& record : records)
            std::erase_if(profile->practiceRecords,
                          [&](const PracticeRecord& kept) { return kept.uuid == record.uuid; });
    profiles.save();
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
    // The program may end before the service answers.
    keepForLater(records);
    const Deferred<AddRecordsReply> answer;
    _scope.then(
        upload(records),
        [this, answer, userId = records.empty() ? 0 : records.front().user_id](const AddRecordsReply& reply) {
            answer.resolve(reply);
            sendWaitingRecords(userId, RECORDS_PER_UPLOAD);
        },
        [answer, records](const Failure& failure) {
            if (!isOutage(failure))
                forget(records);
            answer.resolve({.practiceRecords = records});
        });
    return answer.promise();
}

Promise<AddRecordsReply> PracticeRecordManager::upload(const std::vector<PracticeRecord>& records)
{
    const auto landed = [this, records] {
        for (const PracticeRecord& record : records)
            _underWay.erase(record.uuid);
    };
    for (const PracticeRecord& record : records)
        _underWay.insert(record.uuid);

    const Promise<AddRecordsReply> reply = _service.addRecords(records);
    _scope.then(
        reply,
        [landed, records] {
            landed();
            forget(records);
        },
        [landed](const Failure& failure) {
            landed();
            VelmoraLogger::log("Could not upload practice records: " + toQString(failure.message()), LogLevel::WARN);
        });
    return reply;
}

void PracticeRecordManager::sendWaitingRecords(unsigned userId, std::size_t recordsPerUpload)
{
    // Someone else may have signed in while the last upload was under way, and the session is then theirs.
    if (_model.offlineMode() || !_model.currentUser || _model.currentUser->id != userId)
        return;
    const auto profile = _model.currentUser->localUserProfile();
    if (!profile)
        return;

    std::vector<PracticeRecord> oldest;
    for (const PracticeRecord& record : profile->practiceRecords)
        if (oldest.size() < recordsPerUpload && !_underWay.contains(record.uuid) && !_refused.contains(record.uuid))
            oldest.push_back(record);
    if (oldest.empty())
        return;

    _scope.then(
        upload(oldest), [this, userId, recordsPerUpload] { sendWaitingRecords(userId, recordsPerUpload); },
        [this, userId, oldest](const Failure& failure) {
            if (isOutage(failure))
                return;
            // A refusal does not name its record. Sent one at a time, a bad one cannot hold up the others.
            if (oldest.size() == 1)
                _refused.insert(oldest.front().uuid);
            sendWaitingRecords(userId, 1);
        });
}

} // namespace velmora
