#pragma once

#include "app/data/records/lessons/VMALesson.h"
#include "platform/core/Promise.h"

namespace velmora {

class ILessonService;
class LocalSettingService;

using VMALessons = std::vector<std::shared_ptr<VMALesson>>;

/// Fetches, stores and loads lesson packages.
class VMAFileManager {
public:
    VMAFileManager(ILessonService& lessonService, LocalSettingService& settings)
        : _lessonService(lessonService), _settings(settings)
    {}

    /// Stores each package under the version that it names itself. The first bad one rejects; those before it stay.
    Promise<VMALessons> downloadVMALessons(const std::vector<VMALessonVersion>& versions);

    /// A package file as read, or why it could not be.
    struct Package {
        QString file;
        std::shared_ptr<VMALesson> lesson;
        QString error;
    };
    /// Reads the packages off the window thread, for a package can take a second to read. In the order given.
    static Promise<std::vector<Package>> readVMAFiles(std::vector<QString> files);

    /// Takes a version's `vmaFile()`. Throws if the file is none, missing or damaged.
    std::shared_ptr<VMALesson> loadVMAFile(const std::optional<QString>& file) const;
    /// `loadVMAFile` off the window thread, for a package can take longer to read than a frame lasts.
    static Promise<std::shared_ptr<VMALesson>> readVMAFile(std::optional<QString> file);
    /// Null when no version is installed.
    std::shared_ptr<VMALesson> loadLatestVMAFileForLessonId(unsigned lessonId) const;

private:
    ILessonService& _lessonService;
    LocalSettingService& _settings;
};

} // namespace velmora
