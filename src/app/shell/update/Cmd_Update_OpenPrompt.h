/*
 * Turns the request for the update prompt into a NAVIGATE event for the update screen, so the
 * prompt opens through ordinary navigation.
 */
#pragma once

#include "app/data/events/NavigationEvent.h"
#include "platform/framework/Command.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class Cmd_Update_OpenPrompt : public Command {
public:
    explicit Cmd_Update_OpenPrompt(EventBus& bus) : _bus(bus) {}

    void execute() override
    {
        _bus.dispatch(NavigationEvent::NAVIGATE, {.location = NavigationScreen::UPDATE_INFORMATION});
    }

private:
    EventBus& _bus;
};

} // namespace velmora
