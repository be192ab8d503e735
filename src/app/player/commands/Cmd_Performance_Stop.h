#pragma once

#include "app/data/events/PerformanceEvents.h"
#include "app/data/service/PracticeRecordManager.h"
#include "platform/framework/Command.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class LessonPlayerModel;
class PerformanceManager;
class SongScoringModel;

/// Ends a take. A looping one starts again; one that played the whole score is uploaded and its results are shown.
class Cmd_Performance_Stop final : public AsyncCommand {
public:
    Cmd_Performance_Stop(const PerformanceEvent& event, EventBus& bus, LessonPlayerModel& model,
                         VelmoraModel& velmoraModel, PerformanceManager& performanceManager, SongScoringModel& scoring,
                         PracticeRecordManager& recordManager)
        : _event(event), _bus(bus), _model(model), _user(velmoraModel.currentUser),
          _performanceManager(performanceManager), _scoring(scoring), _recordManager(recordManager)
    {}

    void execute() override;

private:
    void completeRecord();
    void onReply(const AddRecordsReply& reply);

    const PerformanceEvent& _event;
    EventBus& _bus;
    LessonPlayerModel& _model;
    /// Who played; someone else may be signed in when the reply comes.
    std::shared_ptr<User> _user;
    PerformanceManager& _performanceManager;
    SongScoringModel& _scoring;
    PracticeRecordManager& _recordManager;
    std::shared_ptr<PracticeRecord> _record;
};

} // namespace velmora
