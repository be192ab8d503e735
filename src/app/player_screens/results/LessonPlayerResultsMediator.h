#pragma once

#include "app/player_screens/results/LessonPlayerResultsView.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class LessonPlayerModel;
class LocalSettingService;
struct LessonPlayerEvent;
class PracticeRecord;

/// Shows what the web service made of a take. The learner can move on without leaving the piano: any C plays the take
/// again, any D opens the next step.
class LessonPlayerResultsMediator : public Mediator {
public:
    LessonPlayerResultsMediator(LessonPlayerResultsView& view, EventBus& bus, LessonPlayerModel& model,
                                LocalSettingService& settings)
        : _view(view), _bus(bus), _model(model), _settings(settings)
    {}

private:
    void onRegister() override;

    void show(const PracticeRecord& record);
    void onKeyPressed(int midiPitch);
    void closeAndSend(EventType<LessonPlayerEvent> request);

    LessonPlayerResultsView& _view;
    EventBus& _bus;
    LessonPlayerModel& _model;
    LocalSettingService& _settings;
};

} // namespace velmora
