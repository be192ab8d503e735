#pragma once

#include "platform/framework/EventCommandMap.h"
#include "platform/framework/MediatorMap.h"

namespace velmora {

/// One application's bus, injector and maps. Mediators go first, then waiting commands, then the shared objects.
template <std::derived_from<EventCommandMap> Commands = EventCommandMap>
class Context {
public:
    explicit Context(View& contextView) : _mediatorMap(contextView, _injector)
    {
        _framework.mapValue<EventBus>(_bus);
        _framework.mapValue<EventCommandMap>(_commandMap);
        _framework.mapValue<MediatorMap>(_mediatorMap);
    }

    EventBus& bus() { return _bus; }
    Injector& injector() { return _injector; }
    Commands& commandMap() { return _commandMap; }
    MediatorMap& mediatorMap() { return _mediatorMap; }

protected:
    /// For what the context itself provides, as against what the application maps.
    Injector& frameworkInjector() { return _framework; }

private:
    EventBus _bus;
    Injector _framework;
    Injector _injector{&_framework};
    Commands _commandMap{_bus, _injector};
    MediatorMap _mediatorMap;
};

} // namespace velmora
