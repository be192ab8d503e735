/*
 * Turns a group of lessons into a promise of LibraryLesson objects. Songs are asked for by owner
 * and difficulty, courses by course id, and each online reply passes through the same reduction to
 * library lessons. Offline, a course is answered from the current catalog instead, before any
 * request is built.
 */
#include "app/shell/library/LibraryLessonGroups.h"

#include "app/data/models/VelmoraModel.h"
#include "app/data/packages/VMAFileManager.h"
#include "app/data/service/ILessonCourseService.h"
#include "app/data/service/ILessonService.h"

namespace velmora {
namespace {

LessonGetListRequest libraryRequest(unsigned count)
{
    LessonGetListRequest request;
    request.count = count;
    request.detail = LessonDetail::DETAILED_LIBRARY;
    return request;
}

/// Leaves out the lessons that came in another form.
LibraryLessons libraryLessonsOf(std::ranges::range auto&& lessons)
{
    LibraryLessons listed;
    // The cast gives null for a null entry as well as for another kind of lesson, so both are
    // dropped. The rest keep the order of the reply, and the result may be empty.
    for (const std::shared_ptr<Lesson>& lesson : lessons)
        if (auto libraryLesson = std::dynamic_pointer_cast<LibraryLesson>(lesson))
            listed.push_back(std::move(libraryLesson));
    return listed;
}

} // namespace

LessonGetListRequest LibrarySongLessonGroup::listRequest() const
{
    LessonGetListRequest request = libraryRequest(0);
    request.addFilter(LessonTypeFilter(LessonType::SONG));
    request.addFilter(LessonOwnedByUserFilter(userId));
    // For the band 4 to 6 the two filters read ">= 4" and "<= 6", so 4, 5 and 6 pass. Widening
    // unsigned to qint64 loses nothing.
    request.addFilter(ColumnCriteriaFilter("Difficulty", qint64{minDifficulty}, ">="));
    request.addFilter(ColumnCriteriaFilter("Difficulty", qint64{maxDifficulty}, "<="));
    request.sortFields = {{"Name"}, {"Difficulty"}};
    return request;
}

std::optional<Promise<LibraryLessons>> LibrarySongLessonGroup::requestLessonList(Injector& injector) const
{
    // The handler captures nothing, so the reply may arrive after this group is gone.
    return injector.get<ILessonService>().getList(listRequest()).then([](const LessonListReply& reply) {
        return libraryLessonsOf(reply.lessons);
    });
}

std::optional<Promise<LibraryLessons>> LibraryCourseLessonGroup::requestLessonList(Injector& injector) const
{
    if (const auto& model = injector.get<VelmoraModel>(); model.offlineMode())
        return model.currentCatalog.getOfflineLessonsForCourse(course.id, injector.get<VMAFileManager>(),
                                                               model.currentUser);

    LessonGetListRequest request = libraryRequest(100);
    request.addFilter(LessonInCourseFilter(course.id));
    request.sortFields = {{"Order"}};
    return injector.get<ILessonCourseService>().getLessonList(request).then([](const CourseLessonListReply& reply) {
        // A course reply wraps each lesson in an entry of its own. The view picks out the lesson,
        // so that the same reduction serves as for songs.
        return libraryLessonsOf(reply.lessonCourseLessons | std::views::transform(&LessonCourseLesson::lesson));
    });
}

} // namespace velmora
