#pragma once

#include "app/audio/native/IVelmoraJUCE.h"
#include "app/data/settings/LocalSettingService.h"
#include "platform/core/Scope.h"
#include "platform/ui/Parts.h"

namespace velmora {

/// Keeps sliders, which show hundredths, in step with their settings and with the engine.
class SoundSliders {
public:
    struct Binding {
        Slider& slider;
        const VelmoraSetting& setting;
        /// Null for a value that is only stored.
        void (IVelmoraJUCE::*send)(double) = nullptr;
    };

    SoundSliders(LocalSettingService& settings, IVelmoraJUCE& engine, std::vector<Binding> bindings)
        : _settings(settings), _engine(engine), _bindings(std::move(bindings))
    {}

    void listen(Scope& scope);
    void showStoredValues();
    void resetToDefaults();

private:
    void send(const Binding& binding);

    LocalSettingService& _settings;
    IVelmoraJUCE& _engine;
    const std::vector<Binding> _bindings;
};

} // namespace velmora
