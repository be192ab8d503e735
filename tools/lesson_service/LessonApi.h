#pragma once

#include "lesson_service/Accounts.h"
#include "lesson_service/LessonFolder.h"

#include <mutex>

namespace velmora::lesson_service {

/// The calls that the application makes, answered one at a time from any thread.
class LessonApi {
public:
    LessonApi(const LessonFolder& folder, const QDir& dataFolder) : _folder(folder), _accounts(dataFolder) {}

    /// None for an unknown path. A call that is declined is answered with an "error" member.
    std::optional<QJsonObject> answer(const QString& path, const Fields& call);

private:
    QJsonObject registerUser(const Fields& call);
    QJsonObject startSession(const Fields& call);
    QJsonObject listLessons(const Fields& call);
    QJsonObject listCourseLessons(const Fields& call);
    QJsonObject fetchPackages(const Fields& call);
    QJsonObject addRecords(const Fields& call);
    QJsonObject checkForUpdate(const Fields&) { return {{"ApplicationVersion", QJsonArray()}}; }

    const LessonFolder& _folder;
    Accounts _accounts;
    std::mutex _mutex;
};

} // namespace velmora::lesson_service
