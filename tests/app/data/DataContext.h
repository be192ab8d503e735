/*
 * Builds the data layer for a test around one event bus. The constructor maps the services, binds
 * the two lesson commands to their events and then points the configuration at the given gateway.
 * Tests either fetch an object with `get` and call it, or dispatch a request on `bus` and let the
 * bound command do the work.
 */
#pragma once

#include "app/data/CommandMap.h"
#include "app/data/downloads/Cmd_Lesson_Install.h"
#include "app/data/downloads/Cmd_Lesson_Uninstall.h"
#include "app/data/downloads/DownloadManager.h"
#include "app/data/service/PracticeRecordManager.h"
#include "app/data/service/clients/ApplicationService.h"
#include "app/data/service/clients/AuthService.h"
#include "app/data/service/clients/LessonCourseService.h"
#include "app/data/service/clients/LessonService.h"
#include "app/data/service/clients/PracticeRecordService.h"
#include "app/data/service/clients/UserService.h"
#include "app/data/settings/LocalSettingService.h"

namespace velmora {

/// The shared objects and commands of the data layer, wired as in the application and aimed at `gateway`.
class DataContext {
public:
    explicit DataContext(const QString& gateway)
    {
        _injector.mapValue<EventBus>(bus);
        _injector.mapSingleton<ConfigModel>();
        _injector.mapSingleton<VelmoraModel>();
        _injector.mapSingleton<LocalAuthService>();
        _injector.mapSingleton<LocalSettingService>();
        _injector.mapSingleton<IAuthService, AuthService>();
        _injector.mapSingleton<IUserService, UserService>();
        _injector.mapSingleton<IApplicationService, ApplicationService>();
        _injector.mapSingleton<ILessonService, LessonService>();
        _injector.mapSingleton<ILessonCourseService, LessonCourseService>();
        _injector.mapSingleton<IPracticeRecordService, PracticeRecordService>();
        _injector.mapSingleton<PracticeRecordManager>();
        _injector.mapSingleton<VMAFileManager>();
        _injector.mapSingleton<IDownloadManager, DownloadManager>();
        _commands.mapEvent<Cmd_Lesson_Install>(VMALessonEvent::INSTALL_REQUEST);
        _commands.mapEvent<Cmd_Lesson_Uninstall>(VMALessonEvent::UNINSTALL_REQUEST);
        // Set before the constructor returns, so whatever a test fetches afterwards finds the
        // gateway in place.
        get<ConfigModel>().gateway = gateway;
    }

    template <typename T>
    T& get()
    {
        return _injector.get<T>();
    }

    // Declared first because the injector and the command map are given references to it; they are
    // also destroyed before it.
    EventBus bus;

private:
    Injector _injector;
    // Built before the constructor body runs, which is what allows events to be mapped there.
    CommandMap _commands{bus, _injector};
};

} // namespace velmora
