/*
 * Delivers practice records and keeps them in the user's profile until the service has answered.
 * Online, a record is saved first and then uploaded: success removes it by uuid, an outage leaves
 * it waiting, and a refusal leads to uploads of one record each until the bad one is set aside.
 * The private sendWaitingRecords starts itself again after a reply until nothing is left to send.
 * Records in _underWay are passed over when it picks the next batch.
 */
#include "app/data/service/PracticeRecordManager.h"

#include "app/data/events/LessonPlayerEvents.h"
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
    // Each record is copied on purpose: the copy loses its selection and moves into the profile,
    // while the caller's record stays whole.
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

// Searches all stored profiles by uuid, so it works whoever is signed in when the reply arrives. A
// uuid that is not found changes nothing.
void forget(const std::vector<PracticeRecord>& records)
{
    LocalUserProfileDAO& profiles = LocalUserProfileDAO::getInstance();
    for (const auto& profile : profiles.values())
        for (const PracticeRecord& record : records)
            std::erase_if(profile->practiceRecords,
                          [&](const PracticeRecord& kept) { return kept.uuid == record.uuid; });
    profiles.save();
}

/// Moves the record from those that wait to those set aside, for good.
void setAside(const PracticeRecord& record, const Failure& refusal)
{
    VelmoraLogger::log("The web service refuses the practice record " + record.uuid + ": " +
                           toQString(refusal.message()) + ". It is kept on the device and not offered again.",
                       LogLevel::WARN);
    LocalUserProfileDAO& profiles = LocalUserProfileDAO::getInstance();
    if (const auto profile = profiles.getByUserId(record.user_id)) {
        std::erase_if(profile->practiceRecords, [&](const PracticeRecord& kept) { return kept.uuid == record.uuid; });
        profile->refusedPracticeRecords.push_back(record);
        profile->refusedPracticeRecords.back().setSelection(std::nullopt);
    }
    profiles.save();
}

// A failure of another type than APIError is no outage, and so is handled as a refusal.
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
    // The caller gets this promise instead of the one from upload, so that a failed upload can
    // still end in a normal answer.
    const Deferred<AddRecordsReply> answer;
    _scope.then(
        upload(records),
        [this, answer, userId = records.empty() ? 0 : records.front().user_id](const AddRecordsReply& reply) {
            answer.resolve(reply);
            // This upload got through, so older records that wait for the same user can follow
            // now.
            sendWaitingRecords(userId, RECORDS_PER_UPLOAD);
        },
        [this, answer, records](const Failure& failure) {
            answer.resolve({.practiceRecords = records});
            // After an outage the records simply stay in the profile. An empty list must stop here
            // too, as front() below needs a record.
            if (isOutage(failure) || records.empty())
                return;
            // A refusal does not name its record: several are tried again one at a time.
            if (records.size() == 1)
                setAside(records.front(), failure);
            else
                sendWaitingRecords(records.front().user_id, 1);
        });
    return answer.promise();
}

Promise<AddRecordsReply> PracticeRecordManager::upload(const std::vector<PracticeRecord>& records)
{
    // Holds its own copy of the records, because the caller's list may be gone when the reply
    // comes.
    const auto landed = [this, records] {
        for (const PracticeRecord& record : records)
            _underWay.erase(record.uuid);
    };
    // Marked before the request goes out, so that sendWaitingRecords does not pick the same
    // records meanwhile.
    for (const PracticeRecord& record : records)
        _underWay.insert(record.uuid);

    const Promise<AddRecordsReply> reply = _service.addRecords(records);
    // Attached before the caller can attach its own handlers. The next round of sendWaitingRecords
    // counts on the uuids being out of _underWay, and delivered records out of the profile, when
    // it looks.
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

void PracticeRecordManager::sendWaitingRecords()
{
    if (_model.currentUser)
        sendWaitingRecords(_model.currentUser->id, RECORDS_PER_UPLOAD);
}

bool PracticeRecordManager::isCurrentOnlineUser(unsigned userId) const
{
    // Someone else may have signed in while the last upload was under way, and the session is then theirs.
    return !_model.offlineMode() && _model.currentUser && _model.currentUser->id == userId;
}

void PracticeRecordManager::sendWaitingRecords(unsigned userId, std::size_t recordsPerUpload)
{
    if (!isCurrentOnlineUser(userId))
        return;
    const auto profile = _model.currentUser->localUserProfile();
    if (!profile)
        return;

    // New records are appended to the profile, so the front holds the oldest. With 250 waiting and
    // a limit of 100, the rounds take 100, 100 and 50, and the next finds none and ends the chain.
    std::vector<PracticeRecord> oldest;
    for (const PracticeRecord& record : profile->practiceRecords)
        if (oldest.size() < recordsPerUpload && !_underWay.contains(record.uuid))
            oldest.push_back(record);
    if (oldest.empty())
        return;

    _scope.then(
        upload(oldest),
        [this, userId, recordsPerUpload](const AddRecordsReply& reply) {
            // The user is checked again because the totals must not land on someone who signed in
            // meanwhile.
            if (reply.user && isCurrentOnlineUser(userId)) {
                reply.user->copyInto(*_model.currentUser);
                _bus.dispatch(SongProgressEvent::SCORES_INVALIDATED);
            }
            sendWaitingRecords(userId, recordsPerUpload);
        },
        [this, userId, oldest](const Failure& failure) {
            if (isOutage(failure))
                return;
            // Sent one at a time, a bad one cannot hold up the others.
            if (oldest.size() == 1)
                setAside(oldest.front(), failure);
            // The refused record must be set aside before this call, or it would be the oldest
            // again and the chain would never end. If B of A, B and C is bad, the batch fails,
            // then A is delivered, B set aside and C delivered.
            sendWaitingRecords(userId, 1);
        });
}

} // namespace velmora
