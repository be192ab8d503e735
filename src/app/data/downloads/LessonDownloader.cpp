/*
 * Builds the whole download tree in the constructor: a batch per segment, filled with a Downloader
 * for each asset that assetsOf() returns. Running and reporting are left to the base class.
 */
#include "app/data/downloads/LessonDownloader.h"

#include "app/data/downloads/Downloader.h"

namespace velmora {

// The base copies the name before the member initialiser moves packageLesson away, so the body has
// to use lesson.
LessonDownloader::LessonDownloader(std::shared_ptr<VMALesson> packageLesson, IDownloadManager& manager)
    : DownloaderBatch(packageLesson->name), lesson(std::move(packageLesson)), downloadManager(manager)
{
    if (!lesson->vmaVersion().existingVmaFile())
        throw std::runtime_error("This lesson is not installable");
    for (const auto& segment : lesson->segments) {
        const auto batch = std::make_shared<DownloaderBatch>(lesson->name + ':' + segment->name);
        for (const auto& asset : assetsOf(*segment))
            batch->addDownloader(
                std::make_shared<Downloader>(manager, asset->url(), asset->file(), asset->numBytes, 0, asset->md5));
        // Even one whose files declare no size: the lesson is not installed until they are here.
        if (batch->numberOfFiles() > 0)
            addDownloader(batch);
    }
}

LessonAssets LessonDownloader::assetsOf(const LessonSegment& segment) const
{
    LessonAssets assets;
    // Compared by address, so the tracks join one batch only, ahead of that segment's own assets.
    if (&segment == lesson->segments.front().get())
        for (const AudioTrack& track : lesson->audioTracks)
            assets.push_back(track.getAssetByQuality(AccompanimentAudioQuality::LOSSY_OGG_MEDIUM));
    assets.insert(assets.end(), segment.assets.begin(), segment.assets.end());
    // Runs after both sources are joined, so a null from either is gone before the constructor
    // dereferences it.
    std::erase_if(assets, [](const auto& asset) { return !asset || asset->url().isEmpty(); });
    return assets;
}

} // namespace velmora
