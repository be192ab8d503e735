/*
 * Declares the link between the selector, the bus and the models, which it holds by reference, so
 * they must outlive it.
 */
#pragma once

#include "app/player_screens/selector/SegmentSelector.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class LessonPlayerModel;
class VelmoraModel;

/// Fills the selector, opens and closes it, and passes a chosen step on.
class SegmentSelectorMediator : public Mediator {
public:
    SegmentSelectorMediator(SegmentSelector& view, EventBus& bus, LessonPlayerModel& model, VelmoraModel& velmoraModel)
        : _view(view), _bus(bus), _model(model), _velmoraModel(velmoraModel)
    {}

private:
    void onRegister() override;

    void setOpen(bool open);
    void showLesson(const Lesson* lesson);
    void markCurrentStep();

    SegmentSelector& _view;
    EventBus& _bus;
    LessonPlayerModel& _model;
    VelmoraModel& _velmoraModel;
    // The steps last given to the view, in the same order, so that a position here serves as an
    // index in its lists.
    UserSegments _steps;
};

} // namespace velmora
