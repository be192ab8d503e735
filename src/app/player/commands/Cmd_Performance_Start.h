#pragma once

#include "app/data/events/PerformanceEvents.h"
#include "platform/framework/Command.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class EngravoAdapter;
class LessonPlayerModel;
class LocalSettingService;
class PerformanceManager;
class VelmoraModel;

/// Begins a take: opens its record at once, and hands it to the performance manager when the request has returned.
class Cmd_Performance_Start final : public AsyncCommand {
public:
    Cmd_Performance_Start(const PerformanceEvent& event, EventBus& bus, LessonPlayerModel& model,
                          VelmoraModel& velmoraModel, EngravoAdapter& engravo, PerformanceManager& performanceManager,
                          LocalSettingService& settings)
        : _shortCountIn(event.shortCountIn), _bus(bus), _model(model), _velmoraModel(velmoraModel), _engravo(engravo),
          _performanceManager(performanceManager), _settings(settings)
    {}

    void execute() override;

private:
    /// Why no take can begin, if none can.
    std::optional<QString> obstacle() const;
    void openRecord();
    void queuePerformance();
    QStringList accompanimentFiles() const;
    int accompanimentStartMillis() const;
    /// Where the selection starts in music that runs at `tempo`; 0 without one.
    double selectionStartMillis(double tempo) const;

    bool _shortCountIn;
    EventBus& _bus;
    LessonPlayerModel& _model;
    VelmoraModel& _velmoraModel;
    EngravoAdapter& _engravo;
    PerformanceManager& _performanceManager;
    LocalSettingService& _settings;
    TimeSignature _timeSignature;
    bool _stopped = false;
    Scope _scope;
};

} // namespace velmora
