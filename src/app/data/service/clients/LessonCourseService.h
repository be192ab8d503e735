/*
 * Declares the client for lesson courses; both methods take paging, filters and sorting from a
 * list request and send it through Service.
 */
#pragma once

#include "app/data/service/ILessonCourseService.h"
#include "app/data/service/clients/Service.h"

namespace velmora {

class LessonCourseService : public Service, public ILessonCourseService {
public:
    using Service::Service;

    Promise<CourseLessonListReply> getLessonList(const LessonGetListRequest& listRequest) override;
    Promise<std::vector<LessonCourse>> getList(const CommonGetListRequest& listRequest) override;
};

} // namespace velmora
