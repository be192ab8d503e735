/*
 * Builds lessons, and the records inside them, from reply objects. `deserializeLesson` picks a
 * reader by the reply's "detail"; that reader makes the matching class, fills the shared members
 * first and then adds artist, assets, segments and lists. Id and type have to be read early,
 * because assets are stamped with the lesson's id and the rule for the artist depends on the type.
 * Reading can have a lasting effect: a segment with a score aggregate updates the shared progress
 * store, dispatches an event and saves the store.
 */
#include "app/data/service/readers/LessonReaders.h"

#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/records/lessons/LibraryLesson.h"
#include "app/data/stores/UserSegmentAggregateDAO.h"

namespace velmora {
namespace {

// Serves any aggregate that declares `id` before `name`, the order that designated initializers
// demand. Fields not named here keep their default values.
template <typename Record>
Record readIdAndName(const ReplyObject& reply)
{
    return {.id = reply.natural("id"), .name = reply.line("name")};
}

// Makes a lesson of class `Kind` and fills what the lesson readers share. `detail` is not part of
// that, so the stub, library and store readers set it themselves.
template <typename Kind>
std::shared_ptr<Kind> readCommonMembers(const ReplyObject& reply)
{
    const auto lesson = std::make_shared<Kind>();
    lesson->id = reply.natural("id");
    lesson->name = reply.line("name");
    lesson->difficulty = reply.natural("difficulty");
    lesson->type = reply.text("type");
    lesson->hasVideo = reply.truth("hasVideo");
    lesson->hasAccompaniments = reply.truth("hasAccompaniments");
    lesson->format = reply.text("format");
    return lesson;
}

// Needs `lesson.id` to be filled already, since the asset's owner is taken from it: an asset of
// lesson 42 gets the owner {LESSON, 42}. The result is null if the member is missing or is no
// object.
std::shared_ptr<AssetMetadata> readAssetOf(const Lesson& lesson, const ReplyObject& reply, const char* name)
{
    const auto asset = reply.optional(name, AssetMetaDataFactory::deserializeStub).value_or(nullptr);
    if (asset)
        asset->owner = {AssetOwner::LESSON, lesson.id};
    return asset;
}

/// What the levels that list segments have in common. A song must name its artist.
template <typename Kind>
std::shared_ptr<Kind> readWithSegments(const ReplyObject& reply, const char* coverArt, const char* segments)
{
    const auto lesson = readCommonMembers<Kind>(reply);
    // `object` throws if the artist is missing, so a song without one fails the whole reply. For
    // other types the member is not looked at.
    if (lesson->type == LessonType::SONG)
        lesson->artist = readIdAndName<Artist>(reply.object("artist"));
    lesson->coverArtAsset = readAssetOf(*lesson, reply, coverArt);
    // A missing list gives a lesson without segments and raises no error, so the name passed in
    // has to match the reply exactly.
    for (LessonSegment& segment : reply.list(segments, SegmentFactory::deserializeSegment))
        lesson->addSegment(std::move(segment));
    return lesson;
}

// Reads the short form. Lessons nested in a store lesson come here directly, whatever their own
// "detail" says.
std::shared_ptr<Lesson> readStub(const ReplyObject& reply)
{
    const auto lesson = readCommonMembers<Lesson>(reply);
    lesson->detail = LessonDetail::STUB;
    lesson->purchased = reply.truth("purchased");
    // `real` gives NaN, not 0, for a missing price.
    lesson->price = reply.real("price");
    lesson->genre_id = reply.natural("genre_id");
    // A stub may name its artist in any form; only an object says more than that there is one.
    if (reply.has("artist"))
        lesson->artist = readIdAndName<Artist>(reply.members("artist"));
    lesson->coverArtAsset = readAssetOf(*lesson, reply, "coverArt");
    return lesson;
}

std::shared_ptr<Lesson> readLibraryLesson(const ReplyObject& reply)
{
    const auto lesson = readWithSegments<LibraryLesson>(reply, "coverArt", "segments");
    lesson->detail = LessonDetail::DETAILED_LIBRARY;
    lesson->tileTextA = reply.line("tileTextA");
    lesson->tileTextB = reply.line("tileTextB");
    lesson->purchased = reply.truth("purchased");
    return lesson;
}

std::shared_ptr<Lesson> readStoreLesson(const ReplyObject& reply)
{
    // No segments are read for this form, so it starts from the common members alone.
    const auto lesson = readCommonMembers<StoreLesson>(reply);
    lesson->detail = LessonDetail::DETAILED_STORE;
    lesson->price_guest = reply.real("price_guest");
    lesson->price_member = reply.real("price_member");
    // Milder than `readWithSegments`: a store song without an artist is still read, with `artist`
    // left empty.
    if (lesson->type == LessonType::SONG)
        lesson->artist = reply.optional("artist", readIdAndName<Artist>);
    lesson->coverArtAsset = readAssetOf(*lesson, reply, "coverArt");
    lesson->notationPreviewAsset = readAssetOf(*lesson, reply, "notationPreview");
    lesson->audioPreviewFullAsset = readAssetOf(*lesson, reply, "audioPreviewFull");
    lesson->videoPreviewAsset = readAssetOf(*lesson, reply, "videoPreview");
    lesson->audioPreviewPianoAsset = readAssetOf(*lesson, reply, "audioPreviewPiano");
    lesson->teacher = reply.optional("teacher", readIdAndName<Teacher>);
    // An element that is no object throws `ReplyError` and fails the store lesson, unlike an odd
    // "teacher", which is only dropped with a warning.
    lesson->similarLessons = reply.list("similarLessons", readStub);
    lesson->recommendations = reply.list("recommendations", readStub);
    return lesson;
}

std::shared_ptr<Lesson> readProgressLesson(const ReplyObject& reply)
{
    const auto lesson = readWithSegments<ProgressLesson>(reply, "coverArt", "segments");
    lesson->teacher = reply.optional("teacher", readIdAndName<Teacher>);
    return lesson;
}

std::shared_ptr<Lesson> readStudioLesson(const ReplyObject& reply)
{
    // This form spells its members differently: "CoverArtAsset" and "Segment" here, "Track" and
    // "LessonFingering" below. Taking over the names of the other forms would quietly give empty
    // lists.
    const auto lesson = readWithSegments<StudioLesson>(reply, "CoverArtAsset", "Segment");
    lesson->tileTextA = reply.line("tileTextA");
    lesson->tileTextB = reply.line("tileTextB");
    lesson->lessonDifficultyId = reply.natural("lessonDifficultyId");
    lesson->lessonBucketId = reply.natural("lessonBucketId");
    lesson->timeSignatureId = reply.natural("timeSignatureId");
    lesson->songId = reply.natural("songId");
    lesson->price = reply.real("price");
    lesson->purchased = reply.truth("purchased");
    lesson->normalTempo = reply.real("normalTempo");
    lesson->slowTempo = reply.real("slowTempo");
    lesson->hiddenFromStore = reply.truth("hiddenFromStore");
    lesson->tracks = reply.list("Track", TrackFactory::deserializeTrack);
    lesson->fingerings = reply.list("LessonFingering", LessonFingeringFactory::deserializeFingering);
    return lesson;
}

} // namespace

// A "detail" that matches none of the four names is read as a stub, not refused, so an unfamiliar
// form still gives a lesson with the basic members.
std::shared_ptr<Lesson> LessonFactory::deserializeLesson(const ReplyObject& reply)
{
    const QString detail = reply.text("detail");
    if (detail == LessonDetail::DETAILED_LIBRARY)
        return readLibraryLesson(reply);
    if (detail == LessonDetail::DETAILED_STORE)
        return readStoreLesson(reply);
    if (detail == LessonDetail::DETAILED_PROGRESS)
        return readProgressLesson(reply);
    if (detail == LessonDetail::STUDIO)
        return readStudioLesson(reply);
    return readStub(reply);
}

VMALessonVersion LessonFactory::deserializeVMALessonVersion(const ReplyObject& reply)
{
    return {.lessonId = reply.natural("lessonId"),
            .versionNumber = reply.integer("versionNumber"),
            .language = reply.text("language"),
            .publishedTime = reply.date("publishedTime"),
            .authorImgURL = reply.text("authorImgURL"),
            .author = reply.line("author"),
            .description = reply.text("description")};
}

LessonCourse LessonCourseFactory::deserializeLessonCourseStub(const ReplyObject& reply)
{
    return readIdAndName<LessonCourse>(reply);
}

// The nested lesson is required, and `object` throws without it. Its own "detail" decides its
// class.
LessonCourseLesson LessonCourseFactory::deserializeLessonCourseLesson(const ReplyObject& reply)
{
    return {.id = reply.natural("id"),
            .courseId = reply.natural("courseId"),
            .lesson = LessonFactory::deserializeLesson(reply.object("lesson"))};
}

LessonSegment SegmentFactory::deserializeSegment(const ReplyObject& reply)
{
    // Without a "scoreAggregate" the pointer stays null. With one, building the segment also runs
    // the store update below.
    LessonSegment segment{.id = reply.natural("id"),
                          .index = reply.natural("index"),
                          .hands = reply.text("hands"),
                          .name = reply.line("name"),
                          .description = reply.text("description"),
                          .segmentTypeId = reply.natural("segmentTypeId"),
                          .scoreAggregate =
                              reply.optional("scoreAggregate", deserializeUserSegmentAggregate).value_or(nullptr)};
    // Texts that name no known mode are skipped: three texts with one unknown give two modes, in
    // the order of the reply. Duplicates are kept.
    for (const QString& text : reply.list("modes", ReplyObject::textOf))
        if (const auto mode = getByType<LessonModeType>(text.toStdString()))
            segment.modes.push_back(*mode);
    return segment;
}

std::shared_ptr<UserSegmentAggregate> SegmentFactory::deserializeUserSegmentAggregate(const ReplyObject& reply)
{
    UserSegmentAggregateDAO& store = UserSegmentAggregateDAO::getInstance();
    // User id and segment id together pick the record. The next lines write through the result at
    // once, so the lookup has to give a record for every such pair.
    const auto progress = store.getById(reply.natural("user_id"), reply.natural("segment_id"), true);
    // A member missing from the reply does not leave the old value in place: it overwrites it with
    // 0, or with an invalid date for `time_modified`.
    progress->time_perform = reply.natural("time_perform");
    progress->time_practice = reply.natural("time_practice");
    progress->time_video = reply.natural("time_video");
    progress->time_total = reply.natural("time_total");
    progress->time_modified = reply.date("time_modified");
    progress->perform_best_accuracy = reply.natural("perform_best_accuracy");
    progress->perform_best_stars = reply.natural("perform_best_stars");
    progress->practice_progress = reply.integer("practice_progress");
    progress->practice_newest_accuracy = reply.natural("practice_newest_accuracy");
    progress->practice_best_accuracy = reply.natural("practice_best_accuracy");
    // The event follows the last assignment, so a listener finds no mix of old and new values. The
    // save runs once per aggregate: a lesson with three scored segments saves the store three
    // times.
    progress->dispatch(UserScoringEvent::SEGMENT_SCORING_UPDATED);
    store.save();
    return progress;
}

TimeSignature TimeSignatureFactory::deserializeTimeSignature(const ReplyObject& reply)
{
    return {.id = reply.natural("id"),
            .name = reply.line("name"),
            .upper = reply.real("upper"),
            .lower = reply.real("lower")};
}

LessonDifficulty LessonDifficultyFactory::deserializeDifficulty(const ReplyObject& reply)
{
    return {.id = reply.natural("id"), .title = reply.line("title"), .numeric_level = reply.natural("numeric_level")};
}

AudioTrack TrackFactory::deserializeTrack(const ReplyObject& reply)
{
    return readIdAndName<AudioTrack>(reply);
}

// Leaves the owner unset, as the reply object alone does not tell which lesson it was found in;
// `readAssetOf` adds it afterwards.
std::shared_ptr<AssetMetadata> AssetMetaDataFactory::deserializeStub(const ReplyObject& reply)
{
    const auto asset = std::make_shared<AssetMetadata>();
    asset->id = reply.natural("id");
    asset->setUrl(reply.text("url"));
    asset->filename = reply.text("filename");
    asset->md5 = reply.text("md5");
    asset->numBytes = reply.real("bytes");
    asset->attachedType = reply.text("attachedType");
    asset->attachedId = reply.natural("attachedId");
    return asset;
}

LessonFingering LessonFingeringFactory::deserializeFingering(const ReplyObject& reply)
{
    // This id is read as a signed number, unlike the other ids in these readers.
    return {.id = reply.integer("id"),
            .text = reply.text("text"),
            .midiPitch = reply.natural("midiPitch"),
            .color = LessonFingering::colorOf(reply.text("color"))};
}

} // namespace velmora
