/*
 * Runs the volume page by binding its sliders to stored volumes and, for three of the four, to
 * engine methods.
 */
#include "app/audio/settings/SettingsVolumeMediator.h"

namespace velmora {

SettingsVolumeMediator::SettingsVolumeMediator(SettingsVolumeView& view, RootView& window,
                                               LocalSettingService& settings, IVelmoraJUCE& engine)
    : _view(view), _window(window), _settings(settings),
      _sliders(settings, engine,
               {{view.inp_pianoVolume, VolumeSetting::PIANO_VOLUME, &IVelmoraJUCE::setPianoVolume},
                {view.inp_accompanimentsVolume, VolumeSetting::ACCOMPANIMENT_VOLUME},
                {view.inp_metronomeVolume, VolumeSetting::METRONOME_VOLUME, &IVelmoraJUCE::setMetronomeVolume},
                {view.inp_countInVolume, VolumeSetting::COUNT_IN_VOLUME, &IVelmoraJUCE::setCountInVolume}})
{}

void SettingsVolumeMediator::onRegister()
{
    _sliders.listen(_scope);
    _scope.on(_view.btn_resetToDefaults, PartEvent::CLICK, [this] {
        // The video volume has no slider on this page, so `_sliders` does not cover it and it is
        // reset separately.
        _settings.resetValue(VolumeSetting::VIDEO_VOLUME);
        _sliders.resetToDefaults();
    });
    // Shows the stored values again each time the window is activated, so the sliders pick up
    // settings that changed in the meantime.
    _scope.on(_window, WindowEvent::ACTIVATE, [this] { _sliders.showStoredValues(); });
    _sliders.showStoredValues();
}

} // namespace velmora
