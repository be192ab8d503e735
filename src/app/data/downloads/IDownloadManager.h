#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Promise.h"

#include <QString>

namespace velmora {

class LessonDownloaderQueue;
class VMALesson;

/// Sent on the manager itself.
struct DownloadManagerEvent : Event {
    static constexpr EventType<DownloadManagerEvent> LESSON_INSTALL_QUEUED{
        "DownloadManagerEvent-LESSON_INSTALL_QUEUED"};
    static constexpr EventType<DownloadManagerEvent> LESSON_INSTALL_COMPLETE{
        "DownloadManagerEvent-LESSON_INSTALL_COMPLETE"};
    static constexpr EventType<DownloadManagerEvent> LESSON_INSTALL_CANCELLED{
        "DownloadManagerEvent-LESSON_INSTALL_CANCELLED"};
    static constexpr EventType<DownloadManagerEvent> LESSON_INSTALL_PROGRESS{
        "DownloadManagerEvent-LESSON_INSTALL_PROGRESS"};

    /// Null when cancelled.
    std::shared_ptr<VMALesson> lesson;
    std::optional<Promise<std::shared_ptr<VMALesson>>> promise;
};

/// Downloads the files of one lesson at a time and keeps the install records up to date. A fault is told on the
/// lesson's install aggregate, and its lesson is tried again a few times before it waits to be requested again.
class IDownloadManager : public EventDispatcher {
public:
    virtual ~IDownloadManager() = default;

    /// For a manager that needs preparing or winding down; ours needs neither.
    virtual bool initialized() const { return true; }
    virtual void init() {}
    virtual void stopAllDownloads() {}

    virtual const LessonDownloaderQueue& queue() const = 0;
    /// With `startNow` it displaces the current lesson, which carries on afterwards.
    virtual void queueLessonInstall(const std::shared_ptr<VMALesson>& lesson, bool startNow = false) = 0;
    virtual void pauseLessonInstall() = 0;
    virtual void removeLessonFromQueue(unsigned lessonId) = 0;
    /// Also marks the lesson's newest record as not installed.
    virtual void cancelLessonInstall(unsigned lessonId) = 0;
    /// Takes up the installs that an earlier run left unfinished.
    virtual void resumeUnfinishedInstalls() = 0;

    /// In lower-case hexadecimal.
    virtual Promise<QString> getMD5(const QString& file) = 0;
};

} // namespace velmora
