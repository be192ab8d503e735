/*
 * Chooses a segment's files and its starting mode by matching assets on MIME type and mode. Scores
 * and videos are borrowed in opposite directions between playing and following along. Each lookup
 * recurses at most once, because the mode it falls back to has no fallback of its own.
 */
#include "app/data/records/lessons/LessonSegment.h"

#include "app/data/records/lessons/Lesson.h"
#include "app/data/util/Find.h"

namespace velmora {
namespace {

using enum LessonModeType;

auto findAsset(const LessonAssets& assets, QLatin1String mime, LessonModeType mode)
{
    // If several assets match, the first in the list is taken.
    return findFirst(assets, [&](const auto& asset) { return asset->mime == mime && contains(asset->modes, mode); });
}

} // namespace

bool LessonSegment::hasMode(LessonModeType mode) const
{
    return contains(modes, mode);
}

LessonModeType LessonSegment::startingMode() const
{
    // The lookup includes the borrowed follow-along video. A segment with such a video but only
    // the follow-along mode passes this test, fails the next and opens in FOLLOW_ALONG. Without a
    // video it is PRACTICE, whether or not the segment lists that mode.
    if (!getVideoAssetForMode(PLAY))
        return PRACTICE;
    if (hasMode(PLAY))
        return PLAY;
    return hasMode(FOLLOW_ALONG) ? FOLLOW_ALONG : PRACTICE;
}

std::shared_ptr<LessonAssetMetadata> LessonSegment::getMusicXmlAssetForMode(LessonModeType mode) const
{
    const auto asset = findAsset(assets, AssetFileType::MUSIC_XML, mode);
    return !asset && mode == FOLLOW_ALONG ? getMusicXmlAssetForMode(PLAY) : asset;
}

std::shared_ptr<LessonAssetMetadata> LessonSegment::getVideoAssetForMode(LessonModeType mode) const
{
    const auto asset = findAsset(assets, AssetFileType::FLV_VIDEO, mode);
    return !asset && mode == PLAY ? getVideoAssetForMode(FOLLOW_ALONG) : asset;
}

std::shared_ptr<LessonAssetMetadata> LessonSegment::getInstalledDocument() const
{
    return findFirst(assets, [](const auto& asset) {
        // The disk is checked last, so only PDFs meant for reading cost a file lookup.
        return asset->mime == AssetFileType::PDF && contains(asset->modes, READ) && asset->fileExists();
    });
}

QString LessonSegment::handsPretty() const
{
    if (hands == "Left" || hands == "Right")
        return hands + " Hand";
    return hands == "Both" ? "Both Hands" : "";
}

bool LessonSegment::isLastSegment() const
{
    const auto owner = lesson.lock();
    // Compares addresses, so a copy of the last segment does not count. If the lesson is gone the
    // answer is false.
    return owner && !owner->segments.empty() && owner->segments.back().get() == this;
}

} // namespace velmora
