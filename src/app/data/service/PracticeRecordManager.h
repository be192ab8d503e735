#pragma once

#include "app/data/models/VelmoraModel.h"
#include "app/data/service/IPracticeRecordService.h"
#include "platform/core/Scope.h"

#include <set>

namespace velmora {

/// Where finished practice records are handed in. Those that cannot reach the web service wait in their user's
/// profile, and follow that user's next upload that does.
class PracticeRecordManager {
public:
    PracticeRecordManager(VelmoraModel& model, IPracticeRecordService& service) : _model(model), _service(service) {}

    /// Never rejects. Offline, or when the upload fails, the answer holds nothing but the records given.
    Promise<AddRecordsReply> recordPracticeRecord(const std::vector<PracticeRecord>& records);

protected:
    Promise<AddRecordsReply> recordPracticeRecordOffline(const std::vector<PracticeRecord>& records);
    Promise<AddRecordsReply> recordPracticeRecordOnline(const std::vector<PracticeRecord>& records);

private:
    /// How far the sending of one user's waiting records has got.
    struct CatchUp {
        unsigned userId;
        /// Keeps a request small however long the user was offline.
        std::ptrdiff_t recordsPerUpload = 100;
        /// These stay at the front of the waiting records, to be offered again after the next upload.
        std::ptrdiff_t numRefused = 0;
    };

    void sendWaitingRecords(CatchUp catchUp);

    VelmoraModel& _model;
    IPracticeRecordService& _service;
    /// The users whose waiting records are on their way.
    std::set<unsigned> _catchingUp;
    Scope _scope;
};

} // namespace velmora
