#pragma once

#include "app/data/records/Enumerations.h"
#include "app/data/records/LessonModeType.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Number.h"

#include <vector>

namespace velmora {

template <typename Record>
struct StoredForm;

struct AssetMetadataEvent : Event {
    static constexpr EventType<AssetMetadataEvent> URL_CHANGED{"urlChanged"};
    static constexpr EventType<AssetMetadataEvent> CACHE_STATUS_CHANGED{"cacheStatusChanged"};
};

/// Names the record that an asset belongs to. An asset may outlive that record, as cover art in an install record does.
struct AssetOwner {
    enum Kind { LESSON, LESSON_PACKAGE, USER };

    Kind kind = LESSON;
    unsigned id = 0;
};

/// One downloadable file.
class AssetMetadata : public EventDispatcher {
public:
    const QString& url() const { return _url; }
    void setUrl(const QString& url);

    /// Its place on the device, whether or not it is there yet. None without an owner or a safe name.
    std::optional<QString> file() const;
    bool fileExists() const;

    /// The status that was set, or else what the device shows.
    AssetCacheStatusType cacheStatus() const;
    void setCacheStatus(std::optional<AssetCacheStatusType> status);

    unsigned id = 0;
    QString attachedType;
    QString attachedGroup;
    unsigned attachedId = 0;
    QString mime;
    /// Belongs to a draft version.
    bool isStudio = false;
    QString filename;
    double numBytes = NaN;
    QString md5;
    unsigned timestamp = 0;
    std::optional<AssetOwner> owner;

private:
    friend StoredForm<AssetMetadata>;

    QString _url;
    std::optional<AssetCacheStatusType> _cacheStatus;
};

struct LessonAssetMetadata : AssetMetadata {
    /// Kilobits per second, for the files of a track.
    unsigned bitRate = 0;
    std::vector<LessonModeType> modes;
};

using LessonAssets = std::vector<std::shared_ptr<LessonAssetMetadata>>;

} // namespace velmora
