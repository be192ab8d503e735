/*
 * Answers course queries from the catalog's lists and turns a course into the lessons that can be
 * opened offline. The sorted lists are filtered copies, so the catalog keeps its own order. The
 * offline query goes from lesson ids to package files through the install store, has the file
 * manager read them, and converts the installed ones when the promise is fulfilled.
 */
#include "app/data/records/catalog/LessonCatalog.h"

#include "app/data/log/VelmoraLogger.h"
#include "app/data/packages/VMAFileManager.h"
#include "app/data/records/lessons/LibraryLesson.h"
#include "app/data/stores/VMALessonInstallDAO.h"
#include "app/data/util/Find.h"

namespace velmora {
namespace {

// Takes the courses by value, so erasing and sorting work on a copy.
auto sortedCourses(std::vector<LessonCatalogLessonCourse> courses, bool inBootcamp, auto key)
{
    std::erase_if(courses, [&](const LessonCourse& course) { return course.includedInBootcamp != inBootcamp; });
    // Stable, so two bootcamp courses of difficulty 3 stay in catalog order.
    std::ranges::stable_sort(courses, {}, key);
    return courses;
}

std::optional<QString> newestPackageFile(unsigned lessonId)
{
    const auto install = VMALessonInstallDAO::getInstance().getById(lessonId);
    return install ? install->header.version.existingVmaFile() : std::nullopt;
}

} // namespace

std::optional<LessonCatalogLessonCourse> LessonCatalog::getCourse(unsigned id) const
{
    return findFirst(courses, [&](const LessonCourse& course) { return course.id == id; });
}

bool LessonCatalog::hasNoneBootcampCourses() const
{
    // An empty catalog gives false, because `all_of` holds for an empty list.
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

Promise<std::vector<std::shared_ptr<LibraryLesson>>>
LessonCatalog::getOfflineLessonsForCourse(unsigned courseId, const VMAFileManager& fileManager,
                                          const std::shared_ptr<User>& user) const
{
    std::vector<QString> files;
    // An unknown course leaves the list empty, and the caller still gets a promise.
    if (const auto course = getCourse(courseId))
        for (const unsigned lessonId : course->lessons)
            if (auto file = newestPackageFile(lessonId))
                files.push_back(std::move(*file));
    // The install records are the window thread's, so they are asked once the packages are read.
    return fileManager.readVMAFiles(std::move(files))
        .then([user](const std::vector<VMAFileManager::Package>& packages) {
            // The captured shared pointer keeps the user alive until the packages are read.
            std::vector<std::shared_ptr<LibraryLesson>> installed;
            for (const VMAFileManager::Package& package : packages) {
                // One unreadable package is logged and skipped without failing the rest. A file on
                // disk is not enough: its record must also say it is installed.
                if (!package.lesson)
                    VelmoraLogger::log("Could not read the package " + package.file + ": " + package.error,
                                       LogLevel::WARN);
                else if (package.lesson->lessonInstall()->isInstalled())
                    installed.push_back(VMALessonUtil::convertVMAToLibrarLesson(package.lesson, user));
            }
            return installed;
        });
}

} // namespace velmora
