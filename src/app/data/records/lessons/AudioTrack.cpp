/*
 * Picks a track's file by quality, through a fixed table of MIME types and bit rates, or by what
 * is already on the device.
 */
#include "app/data/records/lessons/AudioTrack.h"

#include "app/data/util/Find.h"

namespace velmora {
namespace {

struct AudioFormat {
    QLatin1String quality;
    const char* mime;
    // None means that any bit rate will do.
    std::optional<unsigned> bitRate;
};

// The OGG qualities share a MIME type, so only the bit rate tells them apart.
constexpr AudioFormat FORMATS[] = {{AccompanimentAudioQuality::LOSSY_OGG_LOW, "audio/ogg", 44},
                                   {AccompanimentAudioQuality::LOSSY_OGG_MEDIUM, "audio/ogg", 128},
                                   {AccompanimentAudioQuality::LOSSY_OGG_HIGH, "audio/ogg", 320},
                                   {AccompanimentAudioQuality::LOSSLESS_FLAC, "audio/flac"},
                                   {AccompanimentAudioQuality::LOSSLESS_WAV, "audio/wav"}};

} // namespace

std::shared_ptr<LessonAssetMetadata> AudioTrack::getAssetByQuality(const QString& quality) const
{
    const auto format = findFirst(FORMATS, [&](const AudioFormat& known) { return known.quality == quality; });
    if (!format)
        return nullptr;
    // The low OGG quality passes over an "audio/ogg" file of 128 and takes the one of 44; a FLAC
    // file matches at any rate.
    return findFirst(assets, [&](const auto& asset) {
        return asset->mime == format->mime && (!format->bitRate || asset->bitRate == format->bitRate);
    });
}

std::shared_ptr<LessonAssetMetadata> AudioTrack::getInstalledAsset() const
{
    // The order of the list decides, not the quality.
    return findFirst(assets, &AssetMetadata::fileExists);
}

} // namespace velmora
