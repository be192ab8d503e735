/*
 * Equips a lesson segment with asset files on disk and with sync blocks, for tests to call before
 * the player reads that segment.
 */
#pragma once

#include "app/data/records/lessons/LessonSegment.h"
#include "platform/io/Files.h"

namespace velmora {

/// Gives a segment an asset for all of its modes, and puts the file on the device.
inline void installAsset(LessonSegment& segment, const QString& mime, const QByteArray& contents)
{
    const auto asset = std::make_shared<LessonAssetMetadata>();
    asset->owner = AssetOwner{.id = segment.lessonId};
    asset->attachedType = "segment";
    asset->attachedId = segment.id;
    // Numbered by the assets already there, so the first is asset-0 and the next asset-1; the
    // count is read before the push below changes it.
    asset->filename = QString("asset-%1").arg(segment.assets.size());
    asset->mime = mime;
    asset->modes = segment.modes;
    writeFileAtomically(asset->file().value(), contents);
    segment.assets.push_back(asset);
}

inline void installScore(LessonSegment& segment, const std::string& musicXml)
{
    installAsset(segment, AssetFileType::MUSIC_XML, QByteArray::fromStdString(musicXml));
}

inline void addSyncBlock(LessonSegment& segment, std::vector<SyncPoint> points)
{
    // emplace_back returns the new block, so the points move straight into it.
    segment.syncBlocks.emplace_back(std::make_shared<SyncBlock>())->syncPoints = std::move(points);
}

} // namespace velmora
