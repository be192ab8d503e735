#pragma once

#include "platform/framework/Command.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Injector.h"

namespace velmora {

/// Runs a new command for each bus event that is mapped to one. Commands still waiting end with the map.
class EventCommandMap {
public:
    EventCommandMap(EventBus& bus, Injector& injector) : _bus(bus), _injector(injector) {}
    virtual ~EventCommandMap() = default;

    /// Only events of the class `E` run the command, which may ask for `const E&`.
    template <std::derived_from<Command> C, typename E>
    void mapEvent(EventType<E> type)
    {
        ++_mappingCount;
        _scope.on(_bus, type, [this](const E& event) { launch<C>(event); });
    }

    /// Any event with the type text runs the command. It may ask for `const E&`; an event of another class then
    /// stands for an `E` without payload.
    template <std::derived_from<Command> C, typename E>
    void mapEventOfAnyClass(EventType<E> type)
    {
        ++_mappingCount;
        _scope.onAnyClass(_bus, type.text, [this](const Event& event) {
            launch<C>(event.as<E>() ? *event.as<E>() : E{{event.type, &typeid(E)}});
        });
    }

    std::size_t mappingCount() const { return _mappingCount; }

protected:
    virtual void run(Command& command) { command.execute(); }

private:
    friend class AsyncCommand;
    friend class SequenceCommand;

    template <typename C, typename E>
    void launch(const E& event)
    {
        const auto keptEvent = std::make_shared<const E>(event);
        Injector injector(&_injector);
        injector.mapValue<const E>(*keptEvent);
        // The injector that a command asks for must outlast this call.
        injector.mapValue<Injector>(_injector);
        const std::shared_ptr<Command> command(injector.create<C>().release(),
                                               [keptEvent](const Command* ended) { delete ended; });
        start(*command);
    }

    void start(Command& command)
    {
        command._map = this;
        run(command);
    }

    EventBus& _bus;
    Injector& _injector;
    std::size_t _mappingCount = 0;
    Scope _scope;
};

} // namespace velmora
