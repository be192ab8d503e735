/*
 * Declares the mediator that runs the introduction between the view, the window's orientation, the
 * local settings and the model.
 */
#pragma once

#include "app/shell/intro/IntroView.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class LocalSettingService;
class OrientationManager;
class VelmoraModel;

class IntroMediator : public Mediator {
public:
    IntroMediator(IntroView& view, EventBus& bus, LocalSettingService& settings, VelmoraModel& model,
                  OrientationManager& orientation)
        : _view(view), _bus(bus), _settings(settings), _model(model), _orientation(orientation)
    {}

private:
    void onRegister() override;

    void followAspect();
    // `moved` must be one of the view's own two sliders, not a copy, because the other is found by
    // comparing addresses.
    void keepInStep(const ImageSlider& moved);
    void leave();

    IntroView& _view;
    EventBus& _bus;
    LocalSettingService& _settings;
    VelmoraModel& _model;
    OrientationManager& _orientation;
};

} // namespace velmora
