/*
 * Runs the startup steps in turn, from injectors through commands and mediators to MIDI, and
 * announces the end of startup once they are complete. The version is logged on construction, so
 * it stands in the log before any step runs.
 */
#include "app/shell/startup/Cmd_Startup.h"

#include "app/audio/AudioAssets.h"
#include "app/audio/MIDIConnectionManager.h"
#include "app/data/events/ApplicationEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/player/PianoDemoManager.h"
#include "app/shell/startup/VersionInfo.h"

namespace velmora {

Cmd_Startup::Cmd_Startup(EventBus& bus) : _bus(bus)
{
    VelmoraLogger::log("Velmora Initializing Version " + VersionInfo::version + " #" + VersionInfo::buildNumber);
    addSteps<Cmd_Startup_Injectors, Cmd_Startup_Commands, Cmd_Startup_Mediator, Cmd_Startup_Midi>();
}

void Cmd_Startup::onComplete()
{
    _bus.dispatch(VelmoraEvent::STARTUP_COMPLETE);
}

void Cmd_Startup_Midi::execute()
{
    _connection.init();
    _autoPlay.init();
    AudioAssets::installAssets();
    // The base sequence learns only from this call that the step is over.
    complete();
}

} // namespace velmora
