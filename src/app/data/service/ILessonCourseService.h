#pragma once

#include "app/data/records/catalog/LessonCatalog.h"
#include "app/data/service/ListRequests.h"
#include "platform/core/Promise.h"

namespace velmora {

struct CourseLessonListReply {
    std::vector<LessonCourseLesson> lessonCourseLessons;
};

class ILessonCourseService {
public:
    virtual ~ILessonCourseService() = default;

    /// Each lesson that is a `LibraryLesson` has the current user.
    virtual Promise<CourseLessonListReply> getLessonList(const LessonGetListRequest& request) = 0;
    virtual Promise<std::vector<LessonCourse>> getList(const CommonGetListRequest& request) = 0;
};

} // namespace velmora
