/*
 * Turns the bytes of a lesson package into a `VMALesson`: it inflates them, parses the XML and
 * walks the tree from the root down, with the creators of larger records calling those of the
 * elements nested in them. Small helpers read attributes, child texts and wrapped lists, so that
 * absent parts come out as empty text or empty lists. Assets copy the lesson's id and draft flag,
 * which is why the lesson is handed down to them and why its own attributes must be read before
 * any asset is made.
 */
#include "app/data/packages/VMAFactory.h"

#include "platform/io/Conversions.h"
#include "platform/io/OneLine.h"
#include "platform/io/Zlib.h"

namespace velmora::VMAFactory {
namespace {

// Limits the parse as `MAX_PACKAGE_BYTES` limits the inflation. The byte limit alone would not do:
// 16 MiB holds about four million tags as short as `<a/>`, and each costs memory once parsed.
constexpr std::size_t MAX_PACKAGE_TAGS = 400'000;

// The view owns no text, so convert it before the document it was read from goes away.
std::string_view attribute(XmlElement element, const char* name)
{
    return element.attribute(name).value_or("");
}

QString childText(XmlElement element, const char* name)
{
    return toQString(element.childText(name).value_or(""));
}

/// The elements called `item` inside every child called `list`.
std::vector<XmlElement> itemsOf(XmlElement parent, const char* list, const char* item)
{
    // Stays empty when there is no such list, so the callers' loops simply do not run.
    std::vector<XmlElement> items;
    for (const XmlElement wrapper : parent.children(list))
        for (const XmlElement element : wrapper.children(item))
            items.push_back(element);
    return items;
}

std::vector<LessonModeType> modesOf(XmlElement parent)
{
    std::vector<LessonModeType> modes;
    for (const XmlElement element : itemsOf(parent, "modes", "mode"))
        if (const auto mode = getByType<LessonModeType>(element.text()))
            modes.push_back(*mode);
    return modes;
}

std::vector<LessonFingering> fingeringsOf(XmlElement parent)
{
    std::vector<LessonFingering> fingerings;
    for (const XmlElement element : itemsOf(parent, "fingerings", "fingering"))
        fingerings.push_back(createFingeringFromVMAFingeringXML(element));
    return fingerings;
}

} // namespace

std::shared_ptr<VMALesson> createVMALessonFromVMAData(const QByteArray& bytes)
{
    const QByteArray xml = Zlib::inflate(bytes, MAX_PACKAGE_BYTES);
    const XmlDocument document = XmlDocument::parse({xml.begin(), xml.end()}, MAX_PACKAGE_TAGS);
    const XmlElement root = document.root();

    const auto lesson = std::make_shared<VMALesson>();
    lesson->name = oneLine(childText(root, "title"));
    lesson->id = toUint(attribute(root, "pid"));
    lesson->type = toQString(attribute(root, "type"));
    lesson->difficulty = toUint(root.child("difficulty").text());
    lesson->copyright = childText(root, "copyright");
    lesson->author = oneLine(childText(root, "author"));
    lesson->language = toQString(attribute(root, "language"));
    // Before the assets, which take their draft flag from it.
    lesson->version = toNumber(attribute(root, "version"));

    lesson->fingerings = fingeringsOf(root);
    // The lesson holds a single artist, so each pass overwrites the one before: of two listed
    // artists, the second stays.
    for (const XmlElement artist : itemsOf(root, "artists", "artist"))
        lesson->artist = createArtistFromVMAArtistXML(artist);
    for (const XmlElement tempo : itemsOf(root, "tempos", "tempo"))
        lesson->tempos.push_back(createTempoFromVMATempoXML(tempo));
    for (const XmlElement segment : itemsOf(root, "segments", "segment"))
        lesson->addSegment(createSegmentFromVMASegmentXML(*lesson, segment));
    for (const XmlElement track : itemsOf(root, "audioTracks", "audio-track"))
        lesson->audioTracks.push_back(createAudioTrackFromVMAAudioTrackXML(*lesson, track));
    // An absent element tests false, so a lesson without `coverArt`, or with one that has no
    // `asset` in it, leaves `coverArtAsset` as it was made.
    if (const XmlElement coverArt = root.child("coverArt").child("asset"))
        lesson->coverArtAsset = createAssetMetaDataFromVMAAssetXML(*lesson, coverArt);
    return lesson;
}

LessonFingering createFingeringFromVMAFingeringXML(XmlElement element)
{
    // Read as signed, while the other ids here are read as unsigned.
    return {.id = toInt(attribute(element, "pid")),
            .text = toQString(element.text()),
            .midiPitch = toUint(attribute(element, "pitch")),
            .color = LessonFingering::colorOf(toQString(attribute(element, "color")))};
}

Artist createArtistFromVMAArtistXML(XmlElement element)
{
    return {.id = toUint(attribute(element, "pid")), .name = oneLine(toQString(element.text()))};
}

Tempo createTempoFromVMATempoXML(XmlElement element)
{
    return {.beatsPerMinute = toUint(element.text()), .type = toQString(attribute(element, "type"))};
}

// Reads the lesson just to stamp the segment's assets. It does not add the segment to the lesson;
// that is left to the caller.
LessonSegment createSegmentFromVMASegmentXML(const VMALesson& lesson, XmlElement element)
{
    LessonSegment segment{.id = toUint(attribute(element, "pid")),
                          .index = toUint(attribute(element, "index")),
                          .hands = toQString(attribute(element, "hands")),
                          .name = oneLine(childText(element, "name")),
                          .description = childText(element, "description"),
                          .trackStart = toNumber(attribute(element, "trackStart")),
                          .slowTrackStart = toNumber(attribute(element, "slowTrackStart")),
                          .modes = modesOf(element),
                          .fingerings = fingeringsOf(element)};
    for (const XmlElement block : itemsOf(element, "syncBlocks", "syncBlock"))
        segment.syncBlocks.push_back(createSyncBlockFromVMASyncBlockXML(block));
    for (const XmlElement asset : itemsOf(element, "assets", "asset"))
        segment.assets.push_back(createAssetMetaDataFromVMAAssetXML(lesson, asset));
    return segment;
}

std::shared_ptr<SyncBlock> createSyncBlockFromVMASyncBlockXML(XmlElement element)
{
    const auto block = std::make_shared<SyncBlock>();
    block->id = toUint(attribute(element, "pid"));
    for (const XmlElement point : itemsOf(element, "syncPoints", "syncPoint"))
        block->syncPoints.push_back(createSyncPointFromVMASyncPointXML(point));
    return block;
}

SyncPoint createSyncPointFromVMASyncPointXML(XmlElement element)
{
    return {.id = toUint(attribute(element, "pid")),
            .measure = toUint(attribute(element, "measure")),
            .division = toUint(attribute(element, "division")),
            .position = toNumber(attribute(element, "position"))};
}

AudioTrack createAudioTrackFromVMAAudioTrackXML(const VMALesson& lesson, XmlElement element)
{
    AudioTrack track{.name = toQString(attribute(element, "name")), .tempo = toNumber(attribute(element, "tempo"))};
    // Unlike a segment's assets, these sit directly under the track with no `assets` wrapper, so
    // `itemsOf` would find none.
    for (const XmlElement asset : element.children("asset")) {
        track.assets.push_back(createAssetMetaDataFromVMAAssetXML(lesson, asset));
        // Only an audio track's assets have their bit rate read, so it is filled in after the
        // shared creator has made the asset.
        track.assets.back()->bitRate = toUint(attribute(asset, "bitRate"));
    }
    return track;
}

// The element tells what the asset is, and the lesson tells whose it is. An asset nested in a
// segment or an audio track still belongs to the lesson: in lesson 12, an asset of segment 3 gets
// 12 as its `attachedId` and in its `owner`.
std::shared_ptr<LessonAssetMetadata> createAssetMetaDataFromVMAAssetXML(const VMALesson& lesson, XmlElement element)
{
    // The address is this element's text and the checksum its attribute. If `source` or `url` is
    // absent, both read as empty text.
    const XmlElement url = element.child("source").child("url");
    const auto asset = std::make_shared<LessonAssetMetadata>();
    asset->id = toUint(attribute(element, "pid"));
    asset->setUrl(toQString(url.text()));
    asset->md5 = toQString(attribute(url, "md5"));
    asset->filename = toQString(attribute(element, "file"));
    asset->numBytes = toNumber(attribute(element, "size"));
    asset->mime = toQString(attribute(element, "mime"));
    asset->modes = modesOf(element);
    asset->attachedType = "Lesson";
    asset->attachedId = lesson.id;
    asset->owner = {AssetOwner::LESSON, lesson.id};
    asset->isStudio = lesson.isStudio();
    return asset;
}

} // namespace velmora::VMAFactory
