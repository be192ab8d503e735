#pragma once

#include "app/data/events/NavigationEvent.h"
#include "app/data/log/VelmoraLogger.h"
#include "platform/framework/Command.h"
#include "platform/framework/EventBus.h"

namespace velmora {

/// Holds the last location navigated to. Going back does not change it.
class NavigationManager {
public:
    explicit NavigationManager(EventBus& bus) : _bus(bus) {}

    const QString& currentLocation() const { return _location; }

    /// Announces a change even for the same location.
    void setCurrentLocation(const QString& location)
    {
        // Tells a screen that was never asked for from one that was asked for and did not show.
        VelmoraLogger::log("Navigating to " + location);
        const QString previous = std::exchange(_location, location);
        _bus.dispatch(NavigationEvent::LOCATION_CHANGED, {.location = location, .previousLocation = previous});
    }

private:
    EventBus& _bus;
    QString _location;
};

class Cmd_Navigation_Navigate : public Command {
public:
    Cmd_Navigation_Navigate(const NavigationEvent& event, NavigationManager& navigation)
        : _event(event), _navigation(navigation)
    {}

    void execute() override { _navigation.setCurrentLocation(_event.location); }

private:
    const NavigationEvent& _event;
    NavigationManager& _navigation;
};

} // namespace velmora
