/*
 * Fetches lesson courses, or the lessons in them, one page at a time as the list request
 * describes.
 */
#include "app/data/service/clients/LessonCourseService.h"

#include "app/data/service/readers/LessonReaders.h"

namespace velmora {

Promise<CourseLessonListReply> LessonCourseService::getLessonList(const LessonGetListRequest& listRequest)
{
    return request("/lesson-courses/lessons", listRequest.toForm()).then([this](const ReplyObject& reply) {
        CourseLessonListReply list{
            reply.list("LessonCourseLessons", LessonCourseFactory::deserializeLessonCourseLesson)};
        // The reader is not given the model, so library lessons get the signed-in user here. The
        // handler uses this service, which must therefore outlive the request.
        for (const LessonCourseLesson& entry : list.lessonCourseLessons)
            giveCurrentUser(*entry.lesson);
        return list;
    });
}

Promise<std::vector<LessonCourse>> LessonCourseService::getList(const CommonGetListRequest& listRequest)
{
    return requestList("/lesson-courses", listRequest.toForm(), "LessonCourses",
                       LessonCourseFactory::deserializeLessonCourseStub);
}

} // namespace velmora
