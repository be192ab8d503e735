/*
 * Announces changes to an asset's address and cache status, and looks for its file on the device
 * whenever asked.
 */
#include "app/data/records/lessons/AssetMetadata.h"

#include "app/data/util/AssetFileUtil.h"

namespace velmora {

void AssetMetadata::setUrl(const QString& url)
{
    if (std::exchange(_url, url) != url)
        dispatch(AssetMetadataEvent::URL_CHANGED);
}

std::optional<QString> AssetMetadata::file() const
{
    return AssetFileUtil::getAssetFile(*this);
}

bool AssetMetadata::fileExists() const
{
    const auto path = file();
    return path && QFile::exists(*path);
}

AssetCacheStatusType AssetMetadata::cacheStatus() const
{
    // The argument of `value_or` is evaluated first, so the disk is checked even when a set status
    // wins.
    return _cacheStatus.value_or(fileExists() ? AssetCacheStatusType::CACHED : AssetCacheStatusType::NOT_CACHED);
}

void AssetMetadata::setCacheStatus(std::optional<AssetCacheStatusType> status)
{
    // Passing none clears the set status, and the disk decides again.
    if (std::exchange(_cacheStatus, status) != status)
        dispatch(AssetMetadataEvent::CACHE_STATUS_CHANGED);
}

} // namespace velmora
