/*
 * Runs lesson installs one at a time from a queue, fed by requests and by the unfinished records
 * of an earlier run. Queuing builds a downloader whose events come back through a listener scope:
 * progress updates the install record, completion closes it and starts the next lesson, and a
 * file's fault sets a timed retry. Queue, listeners and retry counts share the lesson id as key,
 * and currentLessonId, 0 for none, says who has the line. Lessons leave the queue through dequeue,
 * which keeps all of these in step.
 */
#include "app/data/downloads/DownloadManager.h"

#include "app/data/downloads/Downloader.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/data/packages/VMAFileManager.h"
#include "app/data/records/installs/LessonInstallAggregate.h"
#include "app/data/stores/VMALessonInstallDAO.h"
#include "platform/core/Background.h"
#include "platform/io/Crypto.h"

namespace velmora {
namespace {

void log(const QString& message, LogLevel level = LogLevel::INFO)
{
    VelmoraLogger::log("(DownloadManager) " + message, level);
}

QString labelOf(const Lesson& lesson)
{
    return QString::number(lesson.id) + ':' + lesson.name;
}

/// "Downloader <outcome>: <path>" or "Batch <outcome>: <name>".
QString describe(const IDownloader* node, const QString& outcome)
{
    if (const auto* file = dynamic_cast<const Downloader*>(node))
        return "Downloader " + outcome + ": " + file->file().value_or("");
    return "Batch " + outcome + ": " + dynamic_cast<const DownloaderBatch&>(*node).name;
}

} // namespace

void DownloadManager::queueLessonInstall(const std::shared_ptr<VMALesson>& lesson, bool startNow)
{
    if (!lesson->vmaVersion().existingVmaFile()) {
        lesson->lessonInstallAggregate().setProblem(InstallProblem{InstallFault::UNREADABLE});
        return log(
            "Lesson #" + QString::number(lesson->id) +
            " Was requested to install, but this lesson does not have a vma File. Therefore cannot be installed.");
    }

    // Asked for again: it has all its tries once more.
    _retries.erase(lesson->id);
    lesson->lessonInstallAggregate().setProblem(std::nullopt);
    // This comes before the lookup below: a downloader that is finished or built from another
    // package has to be gone for enqueue to build its successor.
    dropStaleDownloader(*lesson);
    if (!_queue.getById(lesson->id))
        enqueue(lesson);
    // With startNow the current lesson is paused and this one takes the line; otherwise a lesson
    // starts only if the line is free.
    if (startNow)
        startDownload(*lesson);
    else
        startNextDownload();
    dispatch(DownloadManagerEvent::LESSON_INSTALL_QUEUED, {.lesson = lesson});
}

void DownloadManager::pauseLessonInstall()
{
    if (const auto current = _queue.currentDownloader())
        current->pause();
}

void DownloadManager::removeLessonFromQueue(unsigned lessonId)
{
    const auto downloader = _queue.getById(lessonId);
    if (!downloader)
        return;
    dequeue(*downloader);
    startNextDownload();
    dispatch(DownloadManagerEvent::LESSON_INSTALL_CANCELLED);
}

void DownloadManager::cancelLessonInstall(unsigned lessonId)
{
    VMALessonInstallDAO& installs = VMALessonInstallDAO::getInstance();
    // The record is reset even for a lesson that is not queued, where removeLessonFromQueue
    // returns early.
    if (const auto newest = installs.getById(lessonId))
        newest->markNotInstalled();
    removeLessonFromQueue(lessonId);
    installs.getLessonInstallAggregate(lessonId).setProblem(std::nullopt);
}

// True for a record that says work is under way while the queue has no downloader for it, as after
// a restart. It is asked when records are collected and again once their packages are read.
bool DownloadManager::isUnfinished(const VMALessonInstall& install) const
{
    const LessonInstallStatus status = install.status();
    return (status == LessonInstallStatus::QUEUED_FOR_INSTALL || status == LessonInstallStatus::DOWNLOADING) &&
           !_queue.getById(install.header.version.lessonId);
}

void DownloadManager::resumeUnfinishedInstalls()
{
    std::vector<std::shared_ptr<VMALessonInstall>> unfinished;
    std::vector<QString> files;
    for (const auto& install : VMALessonInstallDAO::getInstance().getAll()) {
        if (!isUnfinished(*install))
            continue;
        unfinished.push_back(install);
        // A version without a file still takes a slot, because packages are matched to records by
        // index below.
        files.push_back(install->header.version.vmaFile().value_or(""));
    }
    if (unfinished.empty())
        return;
    _resuming.then(VMAFileManager::readVMAFiles(std::move(files)),
                   [this, unfinished](const std::vector<VMAFileManager::Package>& packages) {
                       for (std::size_t index = 0; index < unfinished.size(); ++index)
                           resume(*unfinished[index], packages[index]);
                   });
}

void DownloadManager::resume(VMALessonInstall& install, const VMAFileManager::Package& package)
{
    // The learner may have queued or cancelled it while its package was read.
    if (!isUnfinished(install))
        return;
    const VMALessonVersion& version = install.header.version;
    if (!package.lesson) {
        log("Lesson " + version.name() + " cannot be resumed: " + package.error, LogLevel::WARN);
        return install.markNotInstalled();
    }
    log("Resuming the install of " + version.name());
    // Without startNow the resumed lessons line up: of three with nothing current, the first
    // starts and the other two wait.
    queueLessonInstall(package.lesson);
}

Promise<QString> DownloadManager::getMD5(const QString& file)
{
    // A lesson's video runs to hundreds of megabytes.
    return inBackground([file] { return md5HexOfFile(file); });
}

void DownloadManager::startNextDownload()
{
    if (const auto next = _queue.getNext(); next && !_queue.currentDownloader())
        startDownload(*next);
}

void DownloadManager::startDownload(const VMALesson& lesson)
{
    const auto downloader = _queue.getById(lesson.id);
    if (!downloader)
        return;
    // Pausing must come before currentLessonId changes, since it acts on whichever lesson is
    // current; afterwards it would miss the old one and leave it running.
    pauseLessonInstall();
    log("Starting Download: " + lesson.name, LogLevel::DEBUG);
    _queue.currentLessonId = lesson.id;
    downloader->resume();
}

void DownloadManager::dropStaleDownloader(const VMALesson& lesson)
{
    const auto queued = _queue.getById(lesson.id);
    // The queued downloader is kept only if it is unfinished and has the same package file. If
    // version 1 waits and version 2 is requested, version 1 is dequeued and marked not installed;
    // a finished one is dequeued with its record left alone.
    if (!queued || (!queued->isComplete() && queued->lesson->vmaVersion().vmaFile() == lesson.vmaVersion().vmaFile()))
        return;
    dequeue(*queued);
    if (!queued->isComplete())
        queued->lesson->lessonInstall()->markNotInstalled();
}

void DownloadManager::enqueue(const std::shared_ptr<VMALesson>& lesson)
{
    log("Lesson Download Queued: " + labelOf(*lesson));
    const auto downloader = std::make_shared<LessonDownloader>(lesson, *this);
    _queue.add(downloader);

    Scope& listeners = _listeners[lesson->id];
    listeners.on(*downloader, DownloaderEvent::DOWNLOAD_PROGRESS, [this](const auto& event) { onProgress(event); });
    listeners.on(*downloader, DownloaderEvent::DOWNLOAD_COMPLETE, [this](const auto& event) { onComplete(event); });
    // The lesson is captured because onFault works on the events of single files, where
    // event.downloader is no LessonDownloader to take it from.
    listeners.on(*downloader, DownloaderEvent::DOWNLOAD_FAULT,
                 [this, lesson](const DownloaderEvent& event) { onFault(lesson, event); });

    // Saved at once, so that resumeUnfinishedInstalls finds the lesson even if the program ends
    // before its first byte.
    lesson->lessonInstall()->setStatus(LessonInstallStatus::QUEUED_FOR_INSTALL);
    lesson->lessonInstall()->save();
}

void DownloadManager::dequeue(LessonDownloader& downloader)
{
    const unsigned lessonId = downloader.lesson->id;
    downloader.cancel();
    if (_queue.currentLessonId == lessonId)
        _queue.currentLessonId = 0;
    // Without this a pending retry could fire on the same lesson once it is queued anew.
    _listeners.erase(lessonId);
    _retries.erase(lessonId);
    _queue.removeById(lessonId);
}

void DownloadManager::warnUnlessCurrent(const VMALesson& lesson, const QString& eventName) const
{
    if (lesson.id != _queue.currentLessonId)
        log("Receieved " + eventName + " Event from Downloader that should not be downloading... " +
                QString::number(lesson.id),
            LogLevel::WARN);
}

void DownloadManager::onProgress(const DownloaderEvent& event)
{
    // Files and batches report here too, but the record takes its totals from the lesson's own
    // downloader alone.
    const auto* downloader = dynamic_cast<LessonDownloader*>(event.downloader);
    if (!downloader)
        return;
    warnUnlessCurrent(*downloader->lesson, "Progress");
    // Bytes come again: whatever stopped the lesson before is past.
    downloader->lesson->lessonInstallAggregate().setProblem(std::nullopt);
    VMALessonInstall& install = *downloader->lesson->lessonInstall();
    install.setBytesTotal(downloader->bytesTotal());
    install.setBytesLoaded(downloader->bytesLoaded());
    // Progress that arrives after a pause still counts its bytes but must not turn the status back
    // to DOWNLOADING.
    if (!downloader->isPaused())
        install.setStatus(LessonInstallStatus::DOWNLOADING);
}

void DownloadManager::onComplete(const DownloaderEvent& event)
{
    if (const auto* downloader = dynamic_cast<LessonDownloader*>(event.downloader))
        return finishInstall(downloader->lesson);
    log(describe(event.downloader, "Complete"));
    // A finished file clears the count, so the allowance covers faults in a row and not the whole
    // lesson: after three faults and one finished file, the next fault waits 2 s again.
    if (const auto* file = dynamic_cast<Downloader*>(event.downloader); file && _queue.currentLesson())
        _retries.erase(_queue.currentLessonId);
}

void DownloadManager::onFault(const std::shared_ptr<VMALesson>& lesson, const DownloaderEvent& event)
{
    log(describe(event.downloader, "Fault"), LogLevel::WARN);
    // The file's own event comes last, once every batch above it has heard.
    const auto* file = dynamic_cast<const Downloader*>(event.downloader);
    if (!file)
        return;
    const InstallFault fault = file->lastFault().value_or(InstallFault::CONNECTION);
    // Indexing creates a count of 0 for the first fault. With four waits, faults one to four are
    // retried after 2, 4, 8 and 16 s, and the fifth is not.
    std::size_t& retries = _retries[lesson->id];
    const bool retrying = retries < RETRY_WAITS.size();
    lesson->lessonInstallAggregate().setProblem(InstallProblem{fault, retrying});
    if (!retrying)
        return log("Lesson " + labelOf(*lesson) + " waits to be requested again", LogLevel::WARN);
    const Millis wait = RETRY_WAITS[retries++];
    log(QString("Lesson %1 is tried again in %2 s").arg(labelOf(*lesson)).arg(wait.count() / 1000));
    // The timer holds only the id, and retry looks the downloader up afresh, since the queue may
    // have changed during the wait.
    _listeners[lesson->id].after(wait, [this, id = lesson->id] { retry(id); });
}

void DownloadManager::retry(unsigned lessonId)
{
    const auto downloader = _queue.getById(lessonId);
    if (!downloader)
        return;
    // A lesson started since has the line; this one follows it.
    if (_queue.currentLessonId == lessonId)
        downloader->resume();
    else
        startNextDownload();
}

// The finished downloader stays in the queue; dropStaleDownloader takes it out if the lesson is
// requested again.
void DownloadManager::finishInstall(const std::shared_ptr<VMALesson>& lesson)
{
    warnUnlessCurrent(*lesson, "Complete");
    log("Lesson Download Complete: " + labelOf(*lesson));
    // Before anyone is told, for they may queue this lesson again.
    _listeners.erase(lesson->id);
    _retries.erase(lesson->id);
    if (_queue.currentLessonId == lesson->id)
        _queue.currentLessonId = 0;
    lesson->lessonInstallAggregate().setProblem(std::nullopt);

    VMALessonInstall& install = *lesson->lessonInstall();
    install.setBytesLoaded(install.bytesTotal());
    install.setStatus(LessonInstallStatus::INSTALLED);
    install.save();
    // The line is free and the record saved before this goes out, so a listener may queue and
    // start a lesson; startNextDownload below then finds it current and does nothing.
    dispatch(DownloadManagerEvent::LESSON_INSTALL_COMPLETE, {.lesson = lesson});
    startNextDownload();
}

} // namespace velmora
