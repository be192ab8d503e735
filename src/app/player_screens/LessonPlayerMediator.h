#pragma once

#include "app/player_screens/LessonPlayer.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

namespace notation {
struct ScoreModel;
}

class EngravoAdapter;
class LessonPlayerModel;

/// Shows the panes of the lesson mode and the segment's description, and opens the overlays.
class LessonPlayerMediator : public Mediator {
public:
    LessonPlayerMediator(LessonPlayer& view, EventBus& bus, LessonPlayerModel& model, EngravoAdapter& engravo)
        : _view(view), _bus(bus), _model(model), _engravo(engravo)
    {}

private:
    void onRegister() override;
    void onRemove() override { _opening.end(); }

    void handleModeChanged();
    void handlePlayModeChanged();
    void handleRotation();

    /// From the segment, or else from the words that the score took out of its first system.
    void collectDescription(const notation::ScoreModel* rendered);
    void updateSegmentDescription();
    void revealDescription(Millis openingDelay);
    void closeDescription();
    void hideDescriptionText();

    LessonPlayer& _view;
    EventBus& _bus;
    LessonPlayerModel& _model;
    EngravoAdapter& _engravo;
    /// No render has completed yet.
    bool _isFirst = true;
    std::shared_ptr<LessonSegment> _currentSegment;
    /// Those that belong to the score last rendered.
    QStringList _segmentDescriptionParagraphs;
    Connection _opening;
};

} // namespace velmora
