#pragma once

#include "app/data/downloads/LessonDownloader.h"

namespace velmora {

/// The lessons that wait, run or have finished, in the order of adding, one downloader each.
class LessonDownloaderQueue {
public:
    const std::vector<std::shared_ptr<LessonDownloader>>& downloaders() const { return _downloaders; }
    std::shared_ptr<LessonDownloader> getById(unsigned lessonId) const;
    /// Does nothing if the lesson already has a downloader.
    void add(std::shared_ptr<LessonDownloader> downloader);
    void removeById(unsigned lessonId);

    /// These three are null while no lesson is current.
    std::shared_ptr<LessonDownloader> currentDownloader() const;
    std::shared_ptr<VMALesson> currentLesson() const;
    std::shared_ptr<VMALessonInstall> currentLessonInstall() const;

    std::vector<std::shared_ptr<VMALessonInstall>> lessonInstalls() const;
    /// The first lesson whose record is queued or downloading, which may be the current one.
    std::shared_ptr<VMALesson> getNext() const;

    /// 0 for none.
    unsigned currentLessonId = 0;

private:
    std::vector<std::shared_ptr<LessonDownloader>> _downloaders;
};

} // namespace velmora
