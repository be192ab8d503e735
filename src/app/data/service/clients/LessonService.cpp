/*
 * Translates each lesson operation into one request to the service, and its reply into records.
 * Lists and catalogs are read by the reader factories, while the studio's edits mostly hand back
 * the reply object as it came. The id of an existing lesson or fingering goes into the path for
 * edits, as in "/lessons/delete/7", and into the form for most lookups. Failures are not handled
 * here: they reach the caller through the promise, in the form Service gave them.
 */
#include "app/data/service/clients/LessonService.h"

#include "app/data/packages/VMAFactory.h"
#include "app/data/service/readers/LessonReaders.h"
#include "app/data/util/VectorUtil.h"

namespace velmora {
namespace {

Form formOf(const VMALessonVersion& version)
{
    Form form;
    form.set("lessonId", version.lessonId)
        .set("versionNumber", version.versionNumber)
        .set("language", version.language);
    // Zero means that the version belongs to no course, so the field is left out instead of being
    // sent as 0.
    if (version.lessonCourseId > 0)
        form.set("lessonCourseId", version.lessonCourseId);
    return form;
}

// Holds the fields that creating and saving a fingering share. The color goes as hexadecimal text:
// 0xFF8800 becomes "#ff8800".
Form formOf(const LessonFingering& fingering)
{
    return Form()
        .set("midiPitch", fingering.midiPitch)
        .set("color", '#' + QString::number(fingering.color, 16))
        .set("text", fingering.text);
}

} // namespace

Promise<LessonListReply> LessonService::getList(const LessonGetListRequest& listRequest)
{
    return request("/lessons", listRequest.toForm()).then([this](const ReplyObject& reply) {
        LessonListReply list{reply.list("Lessons", LessonFactory::deserializeLesson)};
        // Runs when the reply arrives, so library lessons get the user who is signed in then, not
        // the one who was when the request left.
        for (const auto& lesson : list.lessons)
            giveCurrentUser(*lesson);
        return list;
    });
}

Promise<VMAReply> LessonService::getVMA(const LessongGetVMARequest& vmaRequest)
{
    Form form;
    form.set("requestedServer", vmaRequest.requestedServer);
    // Each wanted version becomes an entry of its own, numbered from 0 in the order given.
    for (std::size_t index = 0; const VMALessonVersion& version : vmaRequest.vmaHeaders)
        form.setEntry("lessonVersion", index++, formOf(version));
    // Packages come as Base64, a third larger than on the disk, several to a reply.
    constexpr qint64 MAX_REPLY_BYTES = 4 * VMAFactory::MAX_PACKAGE_BYTES;
    // The method is spelled out because the size limit is the parameter after it. A reply refused
    // as too large reaches the caller as an OversizedReplyError.
    return request("/lessons/vma", form, "POST", MAX_REPLY_BYTES).then([](const ReplyObject& reply) {
        // Tells a reply without the list from one whose list is empty: the first rejects the
        // promise, the second is a valid answer with no packages.
        if (!reply.has("VMAs"))
            throw ReplyError("The reply has no list \"VMAs\"");
        return VMAReply{VectorUtil::toArrayCollection(reply.list("VMAs", ReplyObject::textOf))};
    });
}

Promise<std::vector<VMALessonVersion>> LessonService::getLessonVersions(unsigned lessonId)
{
    return requestList("/lessons/versions", Form().set("lessonId", lessonId), "VMALessonVersion",
                       LessonFactory::deserializeVMALessonVersion);
}

// The reply object is handed on unread, so the caller has to check for the members it needs.
Promise<QJsonObject> LessonService::getPrintInformation(unsigned lessonId)
{
    return request("/lessons/print-information", Form().set("lessonId", lessonId));
}

Promise<QJsonObject> LessonService::increasePrintCount(unsigned lessonId)
{
    return request("/lessons/increase-print-count", Form().set("lessonId", lessonId));
}

Promise<std::vector<VMALessonVersion>> LessonService::getUserCatalog()
{
    // The form has no fields of its own; the session fields that Service adds tell whose catalog
    // is meant.
    return requestList("/lessons/user-catalog", {}, "VMALessonVersion", LessonFactory::deserializeVMALessonVersion);
}

Promise<QJsonObject> LessonService::uploadAsset(const StudioLessonAsset& asset)
{
    Form form;
    form.set("assetType", asset.assetType).set("tempo", asset.tempo).set("title", asset.title);
    // Lesson and segment may each be null, and then the id is left out. An asset can name either,
    // both or neither.
    if (asset.lesson)
        form.set("lessonId", asset.lesson->id);
    if (asset.segment)
        form.set("segmentId", asset.segment->id);
    // Takes the upload path because a file goes along with the fields; its connection errors are
    // worded differently from those of request.
    return upload("/lessons/upload-asset", form, asset.file);
}

// Sends just the fields needed to start a lesson. The others go with saveLesson, which needs the
// lesson's id for its path.
Promise<QJsonObject> LessonService::createLesson(const StudioLesson& lesson)
{
    return request("/lessons/create", Form()
                                          .set("name", lesson.name)
                                          .set("locale", lesson.locale)
                                          .set("lessonDifficultyId", lesson.lessonDifficultyId)
                                          .set("lessonBucketId", lesson.lessonBucketId));
}

Promise<bool> LessonService::saveLesson(const StudioLesson& lesson)
{
    // Every field is sent on each save, changed or not, so the lesson passed in must be complete
    // and not hold just the edits.
    Form form;
    form.set("name", lesson.name)
        .set("hiddenFromStore", lesson.hiddenFromStore)
        .set("tileTextA", lesson.tileTextA)
        .set("tileTextB", lesson.tileTextB)
        .set("price", lesson.price)
        .set("price2", lesson.price2)
        .set("songId", lesson.songId)
        .set("timeSignatureId", lesson.timeSignatureId)
        .set("lessonBucketId", lesson.lessonBucketId)
        .set("normalTempo", lesson.normalTempo)
        .set("slowTempo", lesson.slowTempo)
        .set("lessonDifficultyId", lesson.lessonDifficultyId);
    // The content of the reply is dropped. True means that the service answered without an error;
    // a refusal rejects the promise and never gives false.
    return request("/lessons/update/" + QString::number(lesson.id), form).then([] { return true; });
}

Promise<QJsonObject> LessonService::publishLesson(const Lesson& lesson)
{
    return request("/lessons/publish/" + QString::number(lesson.id));
}

Promise<QJsonObject> LessonService::deleteLesson(const Lesson& lesson)
{
    return request("/lessons/delete/" + QString::number(lesson.id));
}

Promise<QJsonObject> LessonService::duplicateLesson(const Lesson& lesson, const QString& newLessonName)
{
    // The id in the path names the lesson to copy, and the form holds the name for the copy.
    return request("/lessons/duplicate/" + QString::number(lesson.id), Form().set("name", newLessonName));
}

Promise<LessonOptionsReply> LessonService::getLessonOptions()
{
    return request("/lessons/options").then([](const ReplyObject& reply) {
        // The two lists fill the members of LessonOptionsReply by position, so their order here
        // must match the struct.
        return LessonOptionsReply{reply.list("LessonDifficulty", LessonDifficultyFactory::deserializeDifficulty),
                                  reply.list("TimeSignature", TimeSignatureFactory::deserializeTimeSignature)};
    });
}

Promise<QJsonObject> LessonService::moveSegment(const LessonSegment& segment, unsigned newIndex)
{
    // The index is passed on as given, with no check against the number of segments.
    return request("/lessons/move-segment", Form().set("segmentId", segment.id).set("newIndex", newIndex));
}

Promise<std::vector<LessonSegment>> LessonService::getSegments(const LessonSegmentGetListRequest& listRequest)
{
    return requestList("/lessons/segments",
                       Form().set("lessonId", listRequest.lessonId).set("lessonVersion", listRequest.lessonVersion),
                       "LessonSegment", SegmentFactory::deserializeSegment);
}

Promise<QJsonObject> LessonService::createSegment(const LessonSegment& segment)
{
    // The segment's own id is not sent; the lesson's id tells where the new segment belongs.
    return request(
        "/lesson-segments/create",
        Form().set("lessonId", segment.lessonId).set("name", segment.name).set("segmentTypeId", segment.segmentTypeId));
}

Promise<QJsonObject> LessonService::createFingering(const LessonFingering& fingering)
{
    // The lesson and segment ids are added on creation only, to the fields from formOf.
    return request(
        "/lesson-fingerings/create",
        formOf(fingering).set("lessonId", fingering.lessonId).set("lessonSegmentId", fingering.lessonSegmentId));
}

Promise<QJsonObject> LessonService::saveFingering(const LessonFingering& fingering)
{
    // Pitch, color and text are saved. A changed lesson or segment id in the record is not sent.
    return request("/lesson-fingerings/save/" + QString::number(fingering.id), formOf(fingering));
}

Promise<QJsonObject> LessonService::deleteFingering(int fingeringId)
{
    return request("/lesson-fingerings/delete/" + QString::number(fingeringId));
}

} // namespace velmora
