#include "app/data/downloads/Cmd_Lesson_Install.h"

#include "app/data/log/VelmoraLogger.h"

namespace velmora {

void Cmd_Lesson_Install::execute()
{
    for (const VMALessonVersion& version : _event.vmaLessonVersions)
        VelmoraLogger::log("Requesting from server to install lessons: " + version.name());
    then(
        _packages.downloadVMALessons(_event.vmaLessonVersions),
        [this](const VMALessons& lessons) { after(100ms, [this, lessons] { queueInstalls(lessons); }); },
        // The file manager has logged why.
        [this] { complete(); });
}

void Cmd_Lesson_Install::queueInstalls(const VMALessons& lessons)
{
    for (const auto& lesson : lessons)
        _downloads.queueLessonInstall(lesson, _event.forceInstallNow);
    complete();
}

} // namespace velmora
