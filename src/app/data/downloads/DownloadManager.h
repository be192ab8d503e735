#pragma once

#include "app/data/downloads/IDownloadManager.h"
#include "app/data/downloads/LessonDownloaderQueue.h"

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

private:
    void dropStaleDownloader(const VMALesson& lesson);
    void enqueue(const std::shared_ptr<VMALesson>& lesson);
    void dequeue(LessonDownloader& downloader);
    void warnUnlessCurrent(const VMALesson& lesson, const QString& eventName) const;
    void onProgress(const DownloaderEvent& event);
    void onComplete(const DownloaderEvent& event);
    void finishInstall(const std::shared_ptr<VMALesson>& lesson);

    LessonDownloaderQueue _queue;
    /// By lesson id.
    std::map<unsigned, Scope> _listeners;
};

} // namespace velmora
