/*
 * Declares the steps that wire the application at start-up. One step binds the shared objects, one
 * maps events to commands, one pairs views with mediators, and one takes the MIDI and demo
 * managers. The steps keep plain references, so the objects passed in must outlive them.
 */
#pragma once

#include "platform/framework/Command.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class MediatorMap;
class MIDIConnectionManager;
class PianoDemoManager;

/// Wires the application, starts sound and MIDI, and then announces that start-up is complete.
class Cmd_Startup : public SequenceCommand {
public:
    explicit Cmd_Startup(EventBus& bus);

private:
    void onComplete() override;

    EventBus& _bus;
};

class Cmd_Startup_Injectors : public AsyncCommand {
public:
    explicit Cmd_Startup_Injectors(Injector& injector) : _injector(injector) {}

    void execute() override;

private:
    Injector& _injector;
};

class Cmd_Startup_Commands : public AsyncCommand {
public:
    void execute() override;
};

class Cmd_Startup_Mediator : public AsyncCommand {
public:
    explicit Cmd_Startup_Mediator(MediatorMap& mediators) : _mediators(mediators) {}

    void execute() override;

private:
    MediatorMap& _mediators;
};

// Its two managers are bound by Cmd_Startup_Injectors, so that step has to run before the injector
// can supply them.
class Cmd_Startup_Midi : public AsyncCommand {
public:
    Cmd_Startup_Midi(MIDIConnectionManager& connection, PianoDemoManager& autoPlay)
        : _connection(connection), _autoPlay(autoPlay)
    {}

    void execute() override;

private:
    MIDIConnectionManager& _connection;
    PianoDemoManager& _autoPlay;
};

} // namespace velmora
