/*
 * Declares the client that PracticeRecordManager can upload through; it leaves keeping and
 * retrying records to its caller and sends through Service.
 */
#pragma once

#include "app/data/service/IPracticeRecordService.h"
#include "app/data/service/clients/Service.h"

namespace velmora {

class PracticeRecordService : public Service, public IPracticeRecordService {
public:
    using Service::Service;

    Promise<std::vector<PracticeRecord>> getList(const PracticeRecordGetListRequest& listRequest) override;
    Promise<AddRecordsReply> addRecords(const std::vector<PracticeRecord>& practiceRecords) override;
};

} // namespace velmora
