#include "app/data/records/catalog/LessonCatalog.h"

#include "app/data/log/VelmoraLogger.h"
#include "app/data/packages/VMAFileManager.h"
#include "app/data/records/lessons/LibraryLesson.h"
#include "app/data/stores/VMALessonInstallDAO.h"
#include "app/data/util/Find.h"

namespace velmora {
namespace {

auto sortedCourses(std::vector<LessonCatalogLessonCourse> courses, bool inBootcamp, auto key)
{
    std::erase_if(courses, [&](const LessonCourse& course) { return course.includedInBootcamp != inBootcamp; });
    std::ranges::stable_sort(courses, {}, key);
    return courses;
}

std::shared_ptr<VMALesson> loadNewestPackage(unsigned lessonId, const VMAFileManager& fileManager)
{
    const auto install = VMALessonInstallDAO::getInstance().getById(lessonId);
    const auto file = install ? install->header.version.existingVmaFile() : std::nullopt;
    try {
        return file ? fileManager.loadVMAFile(*file) : nullptr;
    } catch (const std::exception& error) {
        VelmoraLogger::log("Could not read the package " + *file + ": " + error.what(), LogLevel::WARN);
        return nullptr;
    }
}

} // namespace

std::optional<LessonCatalogLessonCourse> LessonCatalog::getCourse(unsigned id) const
{
    return findFirst(courses, [&](const LessonCourse& course) { return course.id == id; });
}

bool LessonCatalog::hasNoneBootcampCourses() const
{
    return !std::ranges::all_of(courses, &LessonCourse::includedInBootcamp);
}

std::vector<LessonCatalogLessonCourse> LessonCatalog::bootcampCourses() const
{
    return sortedCourses(courses, true, &LessonCourse::difficulty);
}

std::vector<LessonCatalogLessonCourse> LessonCatalog::noneBootcampCourses() const
{
    return sortedCourses(courses, false, &LessonCourse::name);
}

std::vector<std::shared_ptr<LibraryLesson>>
LessonCatalog::getOfflineLessonsForCourse(unsigned courseId, const VMAFileManager& fileManager,
                                          const std::shared_ptr<User>& user) const
{
    const auto course = getCourse(courseId);
    if (!course)
        return {};
    std::vector<std::shared_ptr<LibraryLesson>> installed;
    for (const unsigned lessonId : course->lessons) {
        const auto lesson = loadNewestPackage(lessonId, fileManager);
        if (lesson && lesson->lessonInstall()->isInstalled())
            installed.push_back(VMALessonUtil::convertVMAToLibrarLesson(lesson, user));
    }
    return installed;
}

} // namespace velmora
