#include "app/data/downloads/Cmd_Lesson_Uninstall.h"

#include "app/data/log/VelmoraLogger.h"
#include "app/data/stores/VMALessonInstallDAO.h"
#include "platform/io/Files.h"

namespace velmora {

void Cmd_Lesson_Uninstall::execute()
{
    VMALessonInstallDAO& installs = VMALessonInstallDAO::getInstance();
    for (const VMALessonVersion& version : _event.vmaLessonVersions) {
        if (version.versionNumber != VMALessonVersion::LATEST)
            uninstall(version);
        else
            for (const auto& install : installs.getLessonInstallAggregate(version.lessonId).installedVersions())
                uninstall(install->header.version);
    }
}

void Cmd_Lesson_Uninstall::uninstall(const VMALessonVersion& version)
{
    VelmoraLogger::log("Uninstalling lesson: " + version.name());
    deleteAssets(version);
    if (const auto install = VMALessonInstallDAO::getInstance().getById(version.lessonId, version.versionNumber))
        install->markNotInstalled();
    _downloads.cancelLessonInstall(version.lessonId);
}

void Cmd_Lesson_Uninstall::deleteAssets(const VMALessonVersion& version)
{
    try {
        for (const QString& file : _packages.loadVMAFile(version.vmaFile())->getAllInstalledAssetFiles())
            removeFile(file);
    } catch (const std::runtime_error& error) {
        // The record is reset all the same, or a lesson with a damaged package could never be installed again.
        VelmoraLogger::log("Could not tell which files belong to " + version.name() + ": " + error.what(),
                           LogLevel::WARN);
    }
}

} // namespace velmora
