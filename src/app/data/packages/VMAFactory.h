#pragma once

#include "app/data/records/lessons/VMALesson.h"
#include "platform/core/Xml.h"

/// Reads lesson packages: one zlib stream of one XML document. Whatever is missing reads as the empty text.
namespace velmora::VMAFactory {

/// A package holds the lesson's facts and the places of its assets, never the assets: some hundred kilobytes at most.
inline constexpr qsizetype MAX_PACKAGE_BYTES = 16 << 20;

/// Throws unless the bytes are a whole zlib stream of well-formed XML, of no more than `MAX_PACKAGE_BYTES` and 400,000
/// tags.
std::shared_ptr<VMALesson> createVMALessonFromVMAData(const QByteArray& bytes);

LessonFingering createFingeringFromVMAFingeringXML(XmlElement element);
Artist createArtistFromVMAArtistXML(XmlElement element);
Tempo createTempoFromVMATempoXML(XmlElement element);
/// For `lesson.addSegment`.
LessonSegment createSegmentFromVMASegmentXML(const VMALesson& lesson, XmlElement element);
std::shared_ptr<SyncBlock> createSyncBlockFromVMASyncBlockXML(XmlElement element);
SyncPoint createSyncPointFromVMASyncPointXML(XmlElement element);
AudioTrack createAudioTrackFromVMAAudioTrackXML(const VMALesson& lesson, XmlElement element);
std::shared_ptr<LessonAssetMetadata> createAssetMetaDataFromVMAAssetXML(const VMALesson& lesson, XmlElement element);

} // namespace velmora::VMAFactory
