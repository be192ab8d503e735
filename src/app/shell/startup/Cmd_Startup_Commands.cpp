/*
 * Fills the event-to-command map, so that a dispatched event runs the command named beside it. The
 * events come from the library, lesson player, notation playback, navigation, login and updates. A
 * command may dispatch an event itself, so one request can pass through this table twice. The map
 * has to be filled before the end of start-up is announced, because the reaction to that is mapped
 * here too.
 */
#include "app/data/downloads/Cmd_Lesson_Install.h"
#include "app/data/downloads/Cmd_Lesson_Uninstall.h"
#include "app/data/events/ApplicationEvents.h"
#include "app/data/events/EngravoEvents.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/events/LibraryEvents.h"
#include "app/data/events/PerformanceEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/player/commands/Cmd_Engravo_LoadMusicXML.h"
#include "app/player/commands/Cmd_LessonPlayer_ExecuteSyncBlock.h"
#include "app/player/commands/Cmd_Performance_Start.h"
#include "app/player/commands/Cmd_Performance_Stop.h"
#include "app/player/commands/LessonCommands.h"
#include "app/player/commands/PlayCommands.h"
#include "app/shell/account/Cmd_User_Login.h"
#include "app/shell/navigation/NavigationManager.h"
#include "app/shell/startup/Cmd_Init.h"
#include "app/shell/startup/Cmd_Startup.h"
#include "app/shell/update/Cmd_Update_OpenPrompt.h"
#include "notation/playback/PlaybackEvents.h"
#include "platform/framework/EventCommandMap.h"

namespace velmora {

void Cmd_Startup_Commands::execute()
{
    EventCommandMap& map = commandMap();
    map.mapEventOfAnyClass<Cmd_Lesson_Install>(VMALessonEvent::INSTALL_REQUEST);
    map.mapEventOfAnyClass<Cmd_Lesson_Uninstall>(VMALessonEvent::UNINSTALL_REQUEST);
    map.mapEventOfAnyClass<Cmd_LessonPlayer_OpenLesson>(VMALessonEvent::PLAY_REQUEST);
    map.mapEvent<Cmd_LessonPlayer_OpenNextSection>(LessonPlayerEvent::OPEN_NEXT_SECTION);
    map.mapEvent<Cmd_LessonPlayer_OpenPreviousSection>(LessonPlayerEvent::OPEN_PREVIOUS_SECTION);
    map.mapEvent<Cmd_LessonPlayer_Play>(LessonPlayerEvent::PLAY);
    map.mapEvent<Cmd_LessonPlayer_PauseStop>(LessonPlayerEvent::PAUSE_STOP);
    map.mapEvent<Cmd_Performance_Start>(PerformanceEvent::START_PERFORMANCE);
    map.mapEventOfAnyClass<Cmd_Performance_Stop>(PerformanceEvent::STOP_PERFORMANCE);
    // Playback that runs to its end arrives as the notation code's own event type, and gets a
    // different command from the PAUSE_STOP request above.
    map.mapEvent<Cmd_LessonPlayer_Stopped>(notation::PlayEvent::PLAY_COMPLETE);
    map.mapEvent<Cmd_LessonPlayer_OpenSegment>(UserSegmentEvent::CHANGE_SEGMENT);
    map.mapEvent<Cmd_LessonPlayer_ExecuteSyncBlock>(SyncBlockEvent::EXECUTE_SYNC_BLOCK);
    map.mapEvent<Cmd_Navigation_Navigate>(NavigationEvent::NAVIGATE);
    // Takes two hops: Cmd_Update_OpenPrompt just dispatches NAVIGATE, and the mapping above turns
    // that into Cmd_Navigation_Navigate. The prompt needs both lines.
    map.mapEventOfAnyClass<Cmd_Update_OpenPrompt>(ApplicationUpdateEvent::UPDATE_PROMPT_REQUESTED);
    map.mapEvent<Cmd_User_Login>(LoginEvent::LOGIN);
    map.mapEvent<Cmd_Engravo_LoadMusicXML>(EngravoMusicXMLEvent::LOAD);
    // Mapped while start-up is still running, so Cmd_Init is in place when STARTUP_COMPLETE is
    // dispatched.
    map.mapEventOfAnyClass<Cmd_Init>(VelmoraEvent::STARTUP_COMPLETE);

    VelmoraLogger::log("Cmd_Startup_Commands completed", LogLevel::DEBUG);
    complete();
}

} // namespace velmora
