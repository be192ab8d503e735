#include "app/data/downloads/Cmd_Lesson_Uninstall.h"

#include "app/data/log/VelmoraLogger.h"
#include "app/data/stores/VMALessonInstallDAO.h"
#include "platform/io/Files.h"

namespace velmora {

void Cmd_Lesson_Uninstall::execute()
{
    std::vector<VMALessonVersion> versions;
    for (const VMALessonVersion& version : _event.vmaLessonVersions) {
        if (version.versionNumber != VMALessonVersion::LATEST)
            versions.push_back(version);
        else
            for (const auto& install :
                 VMALessonInstallDAO::getInstance().getLessonInstallAggregate(version.lessonId).installedVersions())
                versions.push_back(install->header.version);
    }
    std::vector<QString> files;
    for (const VMALessonVersion& version : versions) {
        VelmoraLogger::log("Uninstalling lesson: " + version.name());
        files.push_back(version.vmaFile().value_or(QString()));
    }
    // The packages name the files to delete. All are read before any version is reset, for resetting one cancels the
    // lesson's install, and with it would let a reinstall begin before the files of the others are gone.
    then(VMAFileManager::readVMAFiles(std::move(files)),
         [this, versions](const std::vector<VMAFileManager::Package>& packages) {
             for (std::size_t index = 0; index < versions.size(); ++index)
                 uninstall(versions[index], packages[index]);
         });
}

void Cmd_Lesson_Uninstall::uninstall(const VMALessonVersion& version, const VMAFileManager::Package& package)
{
    if (package.lesson)
        for (const QString& file : package.lesson->getAllInstalledAssetFiles())
            removeFile(file);
    else
        // The record is reset all the same, or a lesson with a damaged package could never be installed again.
        VelmoraLogger::log("Could not tell which files belong to " + version.name() + ": " + package.error,
                           LogLevel::WARN);
    if (const auto install = VMALessonInstallDAO::getInstance().getById(version.lessonId, version.versionNumber))
        install->markNotInstalled();
    _downloads.cancelLessonInstall(version.lessonId);
}

} // namespace velmora
