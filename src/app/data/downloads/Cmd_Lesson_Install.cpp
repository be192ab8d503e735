#include "app/data/downloads/Cmd_Lesson_Install.h"

#include "app/data/log/VelmoraLogger.h"
#include "app/data/records/installs/LessonInstallAggregate.h"
#include "app/data/service/APIError.h"
#include "app/data/stores/VMALessonInstallDAO.h"

namespace velmora {
namespace {

/// Why a package fetch failed, as the lesson's pane tells it.
InstallFault faultOf(const Failure& failure)
{
    // The service answered, with more than a package may be: a reply that cannot be read, not an outage.
    if (failure.as<OversizedReplyError>())
        return InstallFault::UNREADABLE;
    if (const auto error = failure.as<APIError>())
        return error->errorID == APIError::CONNECTION_ERROR ? InstallFault::OFFLINE : InstallFault::REFUSED;
    return InstallFault::UNREADABLE;
}

} // namespace

void Cmd_Lesson_Install::execute()
{
    for (const VMALessonVersion& version : _event.vmaLessonVersions) {
        VelmoraLogger::log("Requesting from server to install lessons: " + version.name());
        aggregateOf(version).setProblem(std::nullopt);
    }
    then(
        _packages.downloadVMALessons(_event.vmaLessonVersions),
        [this](const VMALessons& lessons) { after(100ms, [this, lessons] { queueInstalls(lessons); }); },
        // The file manager has logged why; the learner is told on the lesson's pane.
        [this](const Failure& failure) {
            for (const VMALessonVersion& version : _event.vmaLessonVersions)
                aggregateOf(version).setProblem(InstallProblem{faultOf(failure)});
            complete();
        });
}

void Cmd_Lesson_Install::queueInstalls(const VMALessons& lessons)
{
    for (const auto& lesson : lessons)
        _downloads.queueLessonInstall(lesson, _event.forceInstallNow);
    complete();
}

LessonInstallAggregate& Cmd_Lesson_Install::aggregateOf(const VMALessonVersion& version)
{
    return VMALessonInstallDAO::getInstance().getLessonInstallAggregate(version.lessonId);
}

} // namespace velmora
