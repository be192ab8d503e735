/*
 * Keeps the downloaders in a plain list and finds them by lesson id. The current one is stored
 * only as currentLessonId and looked up afresh on each call, so once its downloader is removed the
 * getters for the current lesson return null, even if the id stays set.
 */
#include "app/data/downloads/LessonDownloaderQueue.h"

#include "app/data/records/installs/VMALessonInstall.h"
#include "app/data/util/Find.h"

namespace velmora {

std::shared_ptr<LessonDownloader> LessonDownloaderQueue::getById(unsigned lessonId) const
{
    return findFirst(_downloaders, [&](const auto& downloader) { return downloader->lesson->id == lessonId; });
}

void LessonDownloaderQueue::add(std::shared_ptr<LessonDownloader> downloader)
{
    if (!getById(downloader->lesson->id))
        _downloaders.push_back(std::move(downloader));
}

void LessonDownloaderQueue::removeById(unsigned lessonId)
{
    // An unknown id gives null, which matches no entry because add() dereferences what it stores,
    // so nothing is erased.
    std::erase(_downloaders, getById(lessonId));
}

std::shared_ptr<LessonDownloader> LessonDownloaderQueue::currentDownloader() const
{
    return getById(currentLessonId);
}

std::shared_ptr<VMALesson> LessonDownloaderQueue::currentLesson() const
{
    const auto current = currentDownloader();
    return current ? current->lesson : nullptr;
}

std::shared_ptr<VMALessonInstall> LessonDownloaderQueue::currentLessonInstall() const
{
    const auto lesson = currentLesson();
    return lesson ? lesson->lessonInstall() : nullptr;
}

std::vector<std::shared_ptr<VMALessonInstall>> LessonDownloaderQueue::lessonInstalls() const
{
    std::vector<std::shared_ptr<VMALessonInstall>> installs;
    for (const auto& downloader : _downloaders)
        installs.push_back(downloader->lesson->lessonInstall());
    return installs;
}

std::shared_ptr<VMALesson> LessonDownloaderQueue::getNext() const
{
    // Records that are finished, DOWNLOADING and QUEUED_FOR_INSTALL, in this order, give the
    // second lesson. A lesson needs its install record by the time this runs, since status() is
    // called on it.
    const auto next = findFirst(_downloaders, [](const auto& downloader) {
        const LessonInstallStatus status = downloader->lesson->lessonInstall()->status();
        return status == LessonInstallStatus::QUEUED_FOR_INSTALL || status == LessonInstallStatus::DOWNLOADING;
    });
    return next ? next->lesson : nullptr;
}

} // namespace velmora
