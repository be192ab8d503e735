#pragma once

#include "app/player_screens/notation/NotationView.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class EngravoAdapter;
class PerformanceEvaluationManager;
class ScoringManager;
class SongScoringModel;
class SystemEvaluationNotesManager;
class VelmoraLogger;

/// Sets the scoring up for each score that is shown, and has the verdicts of a take marked on it.
class NotationMediator : public Mediator {
public:
    /// Asking for the evaluation and the scoring is what brings them to life.
    NotationMediator(EventBus& bus, EngravoAdapter& engravo, SongScoringModel& scoring, VelmoraLogger& logger,
                     SystemEvaluationNotesManager& marks, PerformanceEvaluationManager&, ScoringManager&)
        : _bus(bus), _engravo(engravo), _scoring(scoring), _logger(logger), _marks(marks)
    {}

private:
    void onRegister() override;

    void resetScoring();

    EventBus& _bus;
    EngravoAdapter& _engravo;
    SongScoringModel& _scoring;
    VelmoraLogger& _logger;
    SystemEvaluationNotesManager& _marks;
};

class NotationCursorOverlayMediator : public Mediator {
    void onRegister() override {}
};

} // namespace velmora
