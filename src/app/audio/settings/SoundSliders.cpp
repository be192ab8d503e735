/*
 * Carries values between sliders, stored settings and the engine; what the engine gets is read
 * back from the settings, so storing comes before sending.
 */
#include "app/audio/settings/SoundSliders.h"

namespace velmora {

void SoundSliders::listen(Scope& scope)
{
    for (const Binding& binding : _bindings) {
        scope.on(binding.slider, PartEvent::CHANGE, [this, &binding] {
            _settings.setValue(binding.setting, binding.slider.value() / 100);
            send(binding);
        });
    }
}

void SoundSliders::showStoredValues()
{
    // A stored 0.75 shows as 75.
    for (const Binding& binding : _bindings)
        binding.slider.setValue(_settings.getValue(binding.setting).toDouble() * 100);
}

void SoundSliders::resetToDefaults()
{
    for (const Binding& binding : _bindings) {
        // Reset comes before send, which would otherwise pass on the old value.
        _settings.resetValue(binding.setting);
        send(binding);
    }
    showStoredValues();
}

void SoundSliders::send(const Binding& binding)
{
    if (binding.send)
        (_engine.*binding.send)(_settings.getValue(binding.setting).toDouble());
}

} // namespace velmora
