#include "app/data/downloads/Cmd_Lesson_Install.h"
#include "app/data/downloads/Cmd_Lesson_Uninstall.h"
#include "app/data/events/ApplicationEvents.h"
#include "app/data/events/LibraryEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/shell/account/Cmd_User_Login.h"
#include "app/shell/navigation/NavigationManager.h"
#include "app/shell/startup/Cmd_Init.h"
#include "app/shell/startup/Cmd_Startup.h"
#include "app/shell/update/Cmd_Update_OpenPrompt.h"
#include "platform/framework/EventCommandMap.h"

namespace velmora {

void Cmd_Startup_Commands::execute()
{
    EventCommandMap& map = commandMap();
    map.mapEventOfAnyClass<Cmd_Lesson_Install>(VMALessonEvent::INSTALL_REQUEST);
    map.mapEventOfAnyClass<Cmd_Lesson_Uninstall>(VMALessonEvent::UNINSTALL_REQUEST);
    map.mapEvent<Cmd_Navigation_Navigate>(NavigationEvent::NAVIGATE);
    map.mapEventOfAnyClass<Cmd_Update_OpenPrompt>(ApplicationUpdateEvent::UPDATE_PROMPT_REQUESTED);
    map.mapEvent<Cmd_User_Login>(LoginEvent::LOGIN);
    map.mapEventOfAnyClass<Cmd_Init>(VelmoraEvent::STARTUP_COMPLETE);

    VelmoraLogger::log("Cmd_Startup_Commands completed", LogLevel::DEBUG);
    complete();
}

} // namespace velmora
