#pragma once

#include "app/data/models/VelmoraModel.h"
#include "app/data/service/IPracticeRecordService.h"
#include "platform/core/Scope.h"

#include <set>

namespace velmora {

/// Where finished practice records are handed in. Each stays in its user's profile until the web service has
/// answered for it; those that could not reach the service follow that user's next upload that does.
class PracticeRecordManager {
public:
    PracticeRecordManager(VelmoraModel& model, IPracticeRecordService& service) : _model(model), _service(service) {}

    /// Never rejects. Offline, or when the upload fails, the answer holds nothing but the records given.
    Promise<AddRecordsReply> recordPracticeRecord(const std::vector<PracticeRecord>& records);

protected:
    Promise<AddRecordsReply> recordPracticeRecordOffline(const std::vector<PracticeRecord>& records);
    Promise<AddRecordsReply> recordPracticeRecordOnline(const std::vector<PracticeRecord>& records);

private:
    /// Takes the records out of the profile once the service has them.
    Promise<AddRecordsReply> upload(const std::vector<PracticeRecord>& records);
    void sendWaitingRecords(unsigned userId, std::size_t recordsPerUpload);

    VelmoraModel& _model;
    IPracticeRecordService& _service;
    /// The `uuid` of each record that is being uploaded.
    std::set<QString> _underWay;
    /// Likewise of the waiting records that the service has refused. They are offered again in the next run.
    std::set<QString> _refused;
    Scope _scope;
};

} // namespace velmora
