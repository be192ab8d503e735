#pragma once

#include "app/data/models/VelmoraModel.h"
#include "app/data/service/IPracticeRecordService.h"
#include "platform/core/Scope.h"
#include "platform/framework/EventBus.h"

#include <set>

namespace velmora {

/// Where finished practice records are handed in. Each stays in its user's profile until the web service has
/// answered for it; those that could not reach the service go, oldest first, at the user's next online sign-in and
/// after each upload that does. One the service refuses is set aside in the profile, and not offered again.
class PracticeRecordManager {
public:
    PracticeRecordManager(VelmoraModel& model, IPracticeRecordService& service, EventBus& bus)
        : _model(model), _service(service), _bus(bus)
    {}

    /// Never rejects. Offline, or when the upload fails, the answer holds nothing but the records given.
    Promise<AddRecordsReply> recordPracticeRecord(const std::vector<PracticeRecord>& records);
    /// Sends the current user's waiting records, unless offline. The totals of the replies go to the user.
    void sendWaitingRecords();

protected:
    Promise<AddRecordsReply> recordPracticeRecordOffline(const std::vector<PracticeRecord>& records);
    Promise<AddRecordsReply> recordPracticeRecordOnline(const std::vector<PracticeRecord>& records);

private:
    /// Takes the records out of the profile once the service has them.
    Promise<AddRecordsReply> upload(const std::vector<PracticeRecord>& records);
    void sendWaitingRecords(unsigned userId, std::size_t recordsPerUpload);
    bool isCurrentOnlineUser(unsigned userId) const;

    VelmoraModel& _model;
    IPracticeRecordService& _service;
    EventBus& _bus;
    /// The `uuid` of each record that is being uploaded.
    std::set<QString> _underWay;
    Scope _scope;
};

} // namespace velmora
