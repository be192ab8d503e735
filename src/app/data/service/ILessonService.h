#pragma once

#include "app/data/records/lessons/StudioLesson.h"
#include "app/data/records/performance/TimeSignature.h"
#include "app/data/service/ListRequests.h"
#include "platform/core/Promise.h"

#include <QJsonObject>

namespace velmora {

struct LessonListReply {
    /// Each of the class that its own "detail" names; a `LibraryLesson` has the current user.
    Lessons lessons;
};

struct LessongGetVMARequest {
    std::vector<VMALessonVersion> vmaHeaders;
    QString requestedServer;
};

struct VMAReply {
    /// One Base64 text per package.
    QStringList vmas;
};

struct LessonSegmentGetListRequest {
    unsigned lessonId = 0;
    int lessonVersion = 0;
};

struct LessonOptionsReply {
    std::vector<LessonDifficulty> lessonDifficulties;
    std::vector<TimeSignature> timeSignatures;
};

/// The learner's application needs only `getList` and `getVMA`; the rest serves authoring.
class ILessonService {
public:
    virtual ~ILessonService() = default;

    virtual Promise<LessonListReply> getList(const LessonGetListRequest& request) = 0;
    virtual Promise<std::vector<VMALessonVersion>> getLessonVersions(unsigned lessonId) = 0;
    virtual Promise<QJsonObject> getPrintInformation(unsigned lessonId) = 0;
    virtual Promise<QJsonObject> increasePrintCount(unsigned lessonId) = 0;
    virtual Promise<VMAReply> getVMA(const LessongGetVMARequest& request) = 0;
    virtual Promise<std::vector<VMALessonVersion>> getUserCatalog() = 0;
    virtual Promise<QJsonObject> uploadAsset(const StudioLessonAsset& asset) = 0;
    virtual Promise<QJsonObject> createLesson(const StudioLesson& lesson) = 0;
    virtual Promise<bool> saveLesson(const StudioLesson& lesson) = 0;
    virtual Promise<QJsonObject> publishLesson(const Lesson& lesson) = 0;
    virtual Promise<QJsonObject> deleteLesson(const Lesson& lesson) = 0;
    virtual Promise<QJsonObject> duplicateLesson(const Lesson& lesson, const QString& newLessonName) = 0;
    virtual Promise<LessonOptionsReply> getLessonOptions() = 0;
    virtual Promise<QJsonObject> moveSegment(const LessonSegment& segment, unsigned newIndex) = 0;
    virtual Promise<std::vector<LessonSegment>> getSegments(const LessonSegmentGetListRequest& request) = 0;
    virtual Promise<QJsonObject> createSegment(const LessonSegment& segment) = 0;
    /// The web service has no call for these two.
    virtual void saveSegment(const LessonSegment&) {}
    virtual void deleteSegment(const LessonSegment&) {}
    virtual Promise<QJsonObject> createFingering(const LessonFingering& fingering) = 0;
    virtual Promise<QJsonObject> saveFingering(const LessonFingering& fingering) = 0;
    virtual Promise<QJsonObject> deleteFingering(int fingeringId) = 0;
};

} // namespace velmora
