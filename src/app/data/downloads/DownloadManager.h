#pragma once

#include "app/data/downloads/IDownloadManager.h"
#include "app/data/downloads/LessonDownloaderQueue.h"
#include "app/data/packages/VMAFileManager.h"
#include "platform/core/Clock.h"

#include <array>
#include <map>

namespace velmora {

class DownloadManager : public IDownloadManager {
public:
    const LessonDownloaderQueue& queue() const override { return _queue; }
    void queueLessonInstall(const std::shared_ptr<VMALesson>& lesson, bool startNow = false) override;
    void pauseLessonInstall() override;
    void removeLessonFromQueue(unsigned lessonId) override;
    void cancelLessonInstall(unsigned lessonId) override;
    Promise<QString> getMD5(const QString& file) override;

    /// Does nothing while a lesson is current.
    void startNextDownload();
    /// Does nothing for a lesson that is not in the queue.
    void startDownload(const VMALesson& lesson);
    /// Queues again, behind each other, the lessons whose records say that they were queued or downloading when the
    /// program last ended. One whose package cannot be read is marked not installed.
    void resumeUnfinishedInstalls() override;

    /// The waits before a lesson whose file faulted is tried again. Once they are spent, it waits for the learner.
    static constexpr std::array<Millis, 4> RETRY_WAITS{2s, 4s, 8s, 16s};

private:
    bool isUnfinished(const VMALessonInstall& install) const;
    void resume(VMALessonInstall& install, const VMAFileManager::Package& package);
    void dropStaleDownloader(const VMALesson& lesson);
    void enqueue(const std::shared_ptr<VMALesson>& lesson);
    void dequeue(LessonDownloader& downloader);
    void warnUnlessCurrent(const VMALesson& lesson, const QString& eventName) const;
    void onProgress(const DownloaderEvent& event);
    void onComplete(const DownloaderEvent& event);
    void onFault(const std::shared_ptr<VMALesson>& lesson, const DownloaderEvent& event);
    void retry(unsigned lessonId);
    void finishInstall(const std::shared_ptr<VMALesson>& lesson);

    LessonDownloaderQueue _queue;
    /// By lesson id; they also hold the lesson's next retry.
    std::map<unsigned, Scope> _listeners;
    /// By lesson id: the retries since its last file completed.
    std::map<unsigned, std::size_t> _retries;
    /// The unfinished installs whose packages are being read.
    Scope _resuming;
};

} // namespace velmora
