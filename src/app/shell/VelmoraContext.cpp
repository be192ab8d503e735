/*
 * Gives the framework's injector the objects that come from outside, then runs Cmd_Startup and
 * removes the splash.
 */
#include "app/shell/VelmoraContext.h"

#include "app/data/events/ApplicationEvents.h"
#include "app/shell/startup/Cmd_Startup.h"
#include "platform/device/Telemetry.h"

namespace velmora {

VelmoraContext::VelmoraContext(Velmora& view, Configuration configuration, NativeBridge& bridge, FileDialogs& dialogs)
    : Context(view), _view(view)
{
    Injector& platform = frameworkInjector();
    platform.mapValue<RootView>(view);
    // The injector takes ownership of the configuration, whereas the window, bridge and dialogs
    // are passed as references.
    platform.mapValue<Configuration>(std::make_unique<Configuration>(std::move(configuration)));
    platform.mapValue<NativeBridge>(bridge);
    platform.mapValue<FileDialogs>(dialogs);
    platform.mapSingleton<CrashReporter>();
}

void VelmoraContext::startup()
{
    // The command must be mapped before the dispatch, or nothing would answer the event.
    commandMap().mapEvent<Cmd_Startup>(VelmoraEvent::STARTUP);
    bus().dispatch(VelmoraEvent::STARTUP);
    _view.splash.setVisible(false);
}

} // namespace velmora
