#pragma once

#include "app/data/downloads/DownloaderBatch.h"
#include "app/data/records/lessons/VMALesson.h"

namespace velmora {

class IDownloadManager;

/// The files of one lesson, as one batch per segment; the first also holds the accompaniment. Each file is checked
/// against the size and the digest that the package gives it.
class LessonDownloader final : public DownloaderBatch {
public:
    /// Throws unless the lesson's package file is on the device.
    LessonDownloader(std::shared_ptr<VMALesson> lesson, IDownloadManager& downloadManager);

    const std::shared_ptr<VMALesson> lesson;
    IDownloadManager& downloadManager;

private:
    LessonAssets assetsOf(const LessonSegment& segment) const;
};

} // namespace velmora
