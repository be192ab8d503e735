/*
 * Measures how fast the application's downloader fetches a large file from a local lesson service,
 * with curl as the yardstick, and then how long the store takes to save its progress records. All
 * files live in one temporary folder, which becomes the storage directory before either
 * measurement starts. A failed requirement throws, and the result of guarded decides the exit
 * status.
 */
#include "app/data/downloads/DownloadManager.h"
#include "app/data/downloads/Downloader.h"
#include "app/data/stores/UserSegmentAggregateDAO.h"
#include "app/data/util/ApplicationUtil.h"
#include "bench/Figure.h"
#include "platform/device/SystemClock.h"
#include "platform/io/Conversions.h"
#include "platform/io/Crypto.h"
#include "platform/io/Files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

using namespace velmora;
using namespace velmora::bench;

namespace {

constexpr int ASSET_MEGABYTES = 500;

void require(bool condition, const char* problem)
{
    if (!condition)
        throw std::runtime_error(problem);
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux this is a high-water mark in kilobytes. It does not fall when memory is freed, so a
    // difference of two readings shows just the growth beyond the earlier peak.
    return static_cast<double>(usage.ru_maxrss) / 1000;
}

void measureSave(const QDir& folder)
{
    UserSegmentAggregateDAO& store = UserSegmentAggregateDAO::getInstance();
    for (unsigned segmentId = 1; segmentId <= 1000; ++segmentId)
        store.getById(7, segmentId, true)->time_modified = dateFromMillis(Clock::current().now());
    const double save = medianMillisOf(51, [&] {
        // Changes a record before each save, so that no two saves write the same data.
        ++store.values().back()->time_total;
        store.save();
    });
    const QByteArray bytes = readFile(folder.filePath("stores/UserSegmentAggregate.json"));
    // Times the disk's share alone by writing the same bytes to another file. With 14 ms for a
    // save and 6 ms for this, 8 ms count against the target.
    const double sync = medianMillisOf(51, [&] { writeFileAtomically(folder.filePath("stores/Copy"), bytes); });
    report("Writing and syncing the bytes of 1,000 progress records", sync, "ms");
    reportAtMost("Saving 1,000 progress records, beyond that", save - sync, 10, "ms");
}

void writeLargeLesson(const QDir& lessons)
{
    writeFileAtomically(lessons.filePath("courses.json"), "[]");
    writeFileAtomically(lessons.filePath("large/lesson.xml"),
                        "<lesson pid='1' version='1'><asset file='video'/></lesson>");
    QFile video(lessons.filePath("large/video"));
    video.open(QFile::WriteOnly);
    // One random block is written 500 times, which makes the 500,000,000 bytes that
    // measureDownload checks for.
    const QByteArray megabyte = randomBytes(1'000'000);
    for (int count = 0; count < ASSET_MEGABYTES; ++count)
        video.write(megabyte);
}

void download(const QString& url, const QString& file)
{
    DownloadManager manager;
    const auto downloader = std::make_shared<Downloader>(manager, url, file);
    QEventLoop loop;
    Scope scope;
    // Both outcomes end the loop, and neither is reported from here. The caller tells a failure by
    // the size of the file.
    for (const auto end : {DownloaderEvent::DOWNLOAD_COMPLETE, DownloaderEvent::DOWNLOAD_FAULT})
        scope.on(*downloader, end, [&] { loop.quit(); });
    downloader->resume();
    loop.exec();
}

void measureDownload(const QDir& folder)
{
    writeLargeLesson(folder.filePath("lessons"));
    QProcess service;
    service.start(QCoreApplication::applicationDirPath() + "/lesson-service",
                  {"--lessons", folder.filePath("lessons"), "--data", folder.filePath("service")});
    require(service.waitForReadyRead(), "The lesson service did not start");
    // The first line that the service prints is taken as its base address, hence the wait for
    // output before this.
    const QString url = service.readLine().trimmed() + "/files/1/video";
    const QString file = folder.filePath("downloaded");
    const auto secondsOf = [&](const auto& fetch) {
        // Without this, a complete file left by the previous run could pass the size check after a
        // failed fetch.
        QFile::remove(file);
        const double millis = millisOf(fetch);
        require(QFileInfo(file).size() == ASSET_MEGABYTES * 1'000'000, "The download is incomplete");
        return millis / 1000;
    };

    // Curl and the service are processes of their own, so their memory is not part of this figure.
    const double memoryBefore = peakMegabytes();
    std::vector<double> ours;
    std::vector<double> curl;
    // The two take turns, so that a change in the machine's load during the runs touches both.
    for (int run = 0; run < 5; ++run) {
        ours.push_back(secondsOf([&] { download(url, file); }));
        curl.push_back(secondsOf([&] {
            QProcess::execute("curl", {"--silent", "--noproxy", "*", "--output", file, url});
        }));
    }
    report("Downloading a 500 MB asset", ASSET_MEGABYTES / percentile(ours, 0.5), "MB/s");
    report("The same with curl", ASSET_MEGABYTES / percentile(curl, 0.5), "MB/s");
    reportAtMost("Download time against curl's", percentile(ours, 0.5) / percentile(curl, 0.5), 2, "x");
    reportAtMost("Memory added by the download", peakMegabytes() - memoryBefore, 20, "MB");
    service.terminate();
    service.waitForFinished();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    SystemClock clock;
    const QTemporaryDir folder;
    ApplicationUtil::setStorageDirectory(folder.path());
    const auto measure = [&] {
        // First, while the process's peak memory is still its resting one.
        measureDownload(folder.path());
        measureSave(folder.path());
    };
    return guarded("the benchmark", measure) ? 0 : 1;
}
