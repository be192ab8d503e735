/*
 * Declares a mediator that keeps the view, window and settings by reference, so all three must
 * outlive it, while the sliders object that ties settings to engine is its own.
 */
#pragma once

#include "app/audio/settings/SettingsViews.h"
#include "app/audio/settings/SoundSliders.h"
#include "platform/framework/Mediator.h"
#include "platform/ui/RootView.h"

namespace velmora {

class SettingsVolumeMediator : public Mediator {
public:
    SettingsVolumeMediator(SettingsVolumeView& view, RootView& window, LocalSettingService& settings,
                           IVelmoraJUCE& engine);

private:
    void onRegister() override;

    SettingsVolumeView& _view;
    RootView& _window;
    LocalSettingService& _settings;
    SoundSliders _sliders;
};

} // namespace velmora
