/*
 * Declares the client for lessons, their packages, segments and fingerings, for both the library
 * and the studio. The methods return at once with a promise, and Service does the sending. Methods
 * that give a QJsonObject leave reading it to the caller.
 */
#pragma once

#include "app/data/service/ILessonService.h"
#include "app/data/service/clients/Service.h"

namespace velmora {

class LessonService : public Service, public ILessonService {
public:
    using Service::Service;

    Promise<LessonListReply> getList(const LessonGetListRequest& listRequest) override;
    Promise<std::vector<VMALessonVersion>> getLessonVersions(unsigned lessonId) override;
    Promise<QJsonObject> getPrintInformation(unsigned lessonId) override;
    Promise<QJsonObject> increasePrintCount(unsigned lessonId) override;
    // Rejects with a ReplyError when the reply lacks its list of packages. Its reply limit is a
    // multiple of the largest package size.
    Promise<VMAReply> getVMA(const LessongGetVMARequest& vmaRequest) override;
    Promise<std::vector<VMALessonVersion>> getUserCatalog() override;
    Promise<QJsonObject> uploadAsset(const StudioLessonAsset& asset) override;
    Promise<QJsonObject> createLesson(const StudioLesson& lesson) override;
    // Gives true or rejects, never false.
    Promise<bool> saveLesson(const StudioLesson& lesson) override;
    Promise<QJsonObject> publishLesson(const Lesson& lesson) override;
    // Of the lesson, just the id is used; the same holds for publishing and duplicating.
    Promise<QJsonObject> deleteLesson(const Lesson& lesson) override;
    Promise<QJsonObject> duplicateLesson(const Lesson& lesson, const QString& newLessonName) override;
    Promise<LessonOptionsReply> getLessonOptions() override;
    Promise<QJsonObject> moveSegment(const LessonSegment& segment, unsigned newIndex) override;
    Promise<std::vector<LessonSegment>> getSegments(const LessonSegmentGetListRequest& listRequest) override;
    Promise<QJsonObject> createSegment(const LessonSegment& segment) override;
    Promise<QJsonObject> createFingering(const LessonFingering& fingering) override;
    // The fingering must already have its id, as the id is part of the path.
    Promise<QJsonObject> saveFingering(const LessonFingering& fingering) override;
    Promise<QJsonObject> deleteFingering(int fingeringId) override;
};

} // namespace velmora
