#pragma once

#include "app/player_screens/document/DocumentView.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class LessonPlayerModel;
class PracticeRecordManager;
class VelmoraModel;

/// Shows the segment's document in the read mode. In every mode, it reports each step that is opened as read.
class DocumentMediator : public Mediator {
public:
    DocumentMediator(DocumentView& view, EventBus& bus, LessonPlayerModel& model, VelmoraModel& velmoraModel,
                     PracticeRecordManager& records)
        : _view(view), _bus(bus), _model(model), _velmoraModel(velmoraModel), _records(records)
    {}

private:
    void onRegister() override;

    void showDocument();
    void savePracticeRecordForOpening();

    DocumentView& _view;
    EventBus& _bus;
    LessonPlayerModel& _model;
    VelmoraModel& _velmoraModel;
    PracticeRecordManager& _records;
};

} // namespace velmora
