/*
 * Binds the application's shared objects in the injector, where commands and mediators find them.
 * Managers, models and local services are mostly bound under their own class, while the service
 * clients are bound under an interface, so callers ask for the interface. Three entries are
 * ready-made values, whose expressions run during this step. Configuration is read here but not
 * bound here, so it has to be in the injector beforehand.
 */
#include "app/audio/AudioDeviceManager.h"
#include "app/audio/CountInManager.h"
#include "app/audio/MIDIConnectionManager.h"
#include "app/audio/MetronomeManager.h"
#include "app/audio/MidiDeviceManager.h"
#include "app/audio/native/VelmoraJUCE.h"
#include "app/data/downloads/DownloadManager.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/data/models/ConfigModel.h"
#include "app/data/models/UpdateModel.h"
#include "app/data/models/VelmoraModel.h"
#include "app/data/packages/VMAFileManager.h"
#include "app/data/service/PracticeRecordManager.h"
#include "app/data/service/clients/ApplicationService.h"
#include "app/data/service/clients/AuthService.h"
#include "app/data/service/clients/LessonCourseService.h"
#include "app/data/service/clients/LessonService.h"
#include "app/data/service/clients/PracticeRecordService.h"
#include "app/data/service/clients/UserService.h"
#include "app/data/settings/LocalSettingService.h"
#include "app/data/stores/ApplicationUpdateService.h"
#include "app/data/stores/LocalAuthService.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player/PerformanceManager.h"
#include "app/player/PianoDemoManager.h"
#include "app/player/evaluation/PerformanceEvaluationManager.h"
#include "app/player/evaluation/SystemEvaluationNotesManager.h"
#include "app/player/scoring/ScoringManager.h"
#include "app/player/scoring/ScoringModel.h"
#include "app/player/scoring/SongScoringModel.h"
#include "app/player/systems/SystemsManager.h"
#include "app/shell/library/LibraryModel.h"
#include "app/shell/navigation/NavigationManager.h"
#include "app/shell/navigation/OrientationManager.h"
#include "app/shell/startup/Cmd_Startup.h"
#include "app/shell/startup/Configuration.h"
#include "app/shell/startup/TabletModel.h"
#include "platform/device/Telemetry.h"

namespace velmora {

void Cmd_Startup_Injectors::execute()
{
    Injector& map = _injector;
    map.mapSingleton<EngravoAdapter>();
    // Created at once and bound under the interface, so whatever create() needs from the injector
    // must be there before this line.
    map.mapValue<IVelmoraJUCE>(map.create<VelmoraJUCE>());
    map.mapValue<VelmoraLogger>(VelmoraLogger::getInstance());
    // The token is read once, here, and the injector takes over the client. No command-line option
    // changes the token, so it is the value from Configuration::defaults().
    map.mapValue<AnalyticsClient>(std::make_unique<AnalyticsClient>(map.get<Configuration>().analyticsToken));

    map.mapSingleton<AudioDeviceManager>();
    map.mapSingleton<CountInManager>();
    map.mapSingleton<IDownloadManager, DownloadManager>();
    map.mapSingleton<MetronomeManager>();
    map.mapSingleton<MIDIConnectionManager>();
    map.mapSingleton<MidiDeviceManager>();
    map.mapSingleton<NavigationManager>();
    map.mapSingleton<VMAFileManager>();
    map.mapSingleton<PracticeRecordManager>();
    map.mapSingleton<PerformanceEvaluationManager>();
    map.mapSingleton<PerformanceManager>();
    map.mapSingleton<PianoDemoManager>();
    map.mapSingleton<ScoringManager>();
    map.mapSingleton<SystemEvaluationNotesManager>();
    map.mapSingleton<SystemsManager>();
    map.mapSingleton<OrientationManager>();

    map.mapSingleton<ConfigModel>();
    map.mapSingleton<LibraryModel>();
    map.mapSingleton<LessonPlayerModel>();
    map.mapSingleton<VelmoraModel>();
    map.mapSingleton<ScoringModel>();
    map.mapSingleton<SongScoringModel>();
    // A new TabletModel has a null apiMonitor. Binding the model does not start the monitoring, so
    // readers must allow for null until it is set.
    map.mapSingleton<TabletModel>();
    // Shared on purpose: UpdateInformationMediator reads the list of versions from it, so it must
    // be the same object that the list was stored in.
    map.mapSingleton<UpdateModel>();

    map.mapSingleton<IAuthService, AuthService>();
    map.mapSingleton<ILessonService, LessonService>();
    map.mapSingleton<ILessonCourseService, LessonCourseService>();
    map.mapSingleton<IPracticeRecordService, PracticeRecordService>();
    map.mapSingleton<IUserService, UserService>();
    map.mapSingleton<IApplicationService, ApplicationService>();

    map.mapSingleton<LocalAuthService>();
    map.mapSingleton<LocalSettingService>();
    map.mapSingleton<ApplicationUpdateService>();

    VelmoraLogger::log("Cmd_Startup_Injectors completed", LogLevel::DEBUG);
    complete();
}

} // namespace velmora
