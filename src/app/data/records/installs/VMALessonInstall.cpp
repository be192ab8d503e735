/*
 * Keeps one version's download state. The setters store the value before dispatching, so listeners
 * read the new state, and setting an equal number or status again sends no event.
 */
#include "app/data/records/installs/VMALessonInstall.h"

#include "app/data/log/VelmoraLogger.h"
#include "app/data/stores/VMALessonInstallDAO.h"

namespace velmora {

void VMALessonInstall::setBytesLoaded(double bytes)
{
    if (std::exchange(_bytesLoaded, bytes) != bytes)
        dispatch(LessonInstallEvent::DOWNLOAD_PROGRESS, {.lessonInstall = weak_from_this().lock()});
    // Never true while the total is NaN, so there is no warning before the total is known.
    if (bytes > _bytesTotal)
        VelmoraLogger::log("Lesson Install Loaded is greater than Total", LogLevel::WARN);
}

void VMALessonInstall::setBytesTotal(double bytes)
{
    if (std::exchange(_bytesTotal, bytes) != bytes)
        dispatch(BYTES_TOTAL_CHANGED);
}

void VMALessonInstall::setStatus(LessonInstallStatus status)
{
    if (std::exchange(_status, status) != status)
        dispatch(LessonInstallEvent::STATUS_CHANGED, {.lessonInstall = weak_from_this().lock()});
    if (status == LessonInstallStatus::INSTALLED)
        VelmoraLogger::log("Lesson Installed");
}

void VMALessonInstall::markNotInstalled()
{
    // Status listeners still see the old byte count here. Saving comes last, so the store gets
    // both changes.
    setStatus(LessonInstallStatus::NOT_INSTALLED);
    setBytesLoaded(0);
    save();
}

void VMALessonInstall::save() const
{
    VMALessonInstallDAO::getInstance().save();
}

} // namespace velmora
