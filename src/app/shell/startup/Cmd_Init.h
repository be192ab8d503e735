#pragma once

#include "platform/framework/Command.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class LocalSettingService;
class OrientationManager;

/// Configures the wired application, asks for updates and opens the first screen.
class Cmd_Init : public SequenceCommand {
public:
    Cmd_Init(EventBus& bus, LocalSettingService& settings, OrientationManager& orientation);

private:
    void onComplete() override;

    EventBus& _bus;
    LocalSettingService& _settings;
    OrientationManager& _orientation;
};

} // namespace velmora
