#pragma once

#include "app/player_screens/toolbar/LessonPlayerToolbar.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class LessonPlayerModel;

/// Turns taps into requests and settings, and offers only the controls that the lesson mode and the play state allow.
class LessonPlayerToolbarMediator : public Mediator {
public:
    LessonPlayerToolbarMediator(LessonPlayerToolbar& view, EventBus& bus, LessonPlayerModel& model)
        : _view(view), _bus(bus), _model(model)
    {}

private:
    void onRegister() override;

    void listenToModel();
    void listenToControls();

    void updateDisplayForMode();
    void updateAccompanimentsAndTempoDisplay();
    void updateDisplayForTempoValue();
    void updateTitleDisplay();
    void handlePlayModeChanged();

    void close();
    void togglePlay();
    void setTempo();
    void handleNoteStyleChanged();
    void handleAutoPlayChanged();

    /// Whether the current tempo is the lesson's one of that name.
    bool isAtTempo(const QString& name) const;

    LessonPlayerToolbar& _view;
    EventBus& _bus;
    LessonPlayerModel& _model;
};

} // namespace velmora
