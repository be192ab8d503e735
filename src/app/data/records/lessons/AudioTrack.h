#pragma once

#include "app/data/records/lessons/AssetMetadata.h"

namespace velmora {

/// One accompaniment track, with one file per quality.
struct AudioTrack {
    unsigned id = 0;
    unsigned lesson_id = 0;
    QString name;
    /// Beats per minute at which it was recorded.
    double tempo = NaN;
    bool includeInPlayback = true;
    LessonAssets assets;

    /// `quality` is an `AccompanimentAudioQuality` text.
    std::shared_ptr<LessonAssetMetadata> getAssetByQuality(const QString& quality) const;
    /// The first file that is on the device.
    std::shared_ptr<LessonAssetMetadata> getInstalledAsset() const;
};

} // namespace velmora
