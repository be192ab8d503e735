#pragma once

#include "app/player_screens/tempo/CustomTempoPrompt.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class LessonPlayerModel;

/// Keeps slider and stepper on one whole tempo, and makes it the player's when it is confirmed.
class CustomTempoPromptMediator : public Mediator {
public:
    CustomTempoPromptMediator(CustomTempoPrompt& view, LessonPlayerModel& model) : _view(view), _model(model) {}

private:
    void onRegister() override;

    /// None if the lesson has no such tempo, or gives it as 0.
    std::optional<double> lessonTempo(const QString& name) const;
    void offerPreset(Button& button, ProgressBar& mark, std::optional<double> tempo);
    void show(double tempo);
    void submit();

    CustomTempoPrompt& _view;
    LessonPlayerModel& _model;
};

} // namespace velmora
