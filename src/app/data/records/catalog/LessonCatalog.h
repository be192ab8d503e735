#pragma once

#include "platform/core/Promise.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class Lesson;
class LibraryLesson;
struct User;
class VMAFileManager;

struct LessonCourse {
    unsigned id = 0;
    QString name;
    int difficulty = 0;
    bool includedInBootcamp = false;

    const QString& label() const { return name; }
};

/// One entry of a course's lesson list.
struct LessonCourseLesson {
    unsigned id = 0;
    unsigned courseId = 0;
    std::shared_ptr<Lesson> lesson;
};

struct LessonCatalogLessonCourse : LessonCourse {
    /// Lesson ids, in the course's order.
    std::vector<unsigned> lessons;
};

struct LessonCatalogLesson {
    unsigned id = 0;
    QString name;
    QString type;
    int difficulty = 0;
};

/// The lessons and courses handed out at sign-in. The user's profile keeps it, for listing courses offline.
struct LessonCatalog {
    std::vector<LessonCatalogLessonCourse> courses;
    std::vector<LessonCatalogLesson> lessons;

    std::optional<LessonCatalogLessonCourse> getCourse(unsigned id) const;
    bool hasNoneBootcampCourses() const;
    /// Easiest first.
    std::vector<LessonCatalogLessonCourse> bootcampCourses() const;
    /// By name, capitals first.
    std::vector<LessonCatalogLessonCourse> noneBootcampCourses() const;

    /// The course's lessons whose newest version is installed and readable, in the course's order.
    Promise<std::vector<std::shared_ptr<LibraryLesson>>>
    getOfflineLessonsForCourse(unsigned courseId, const VMAFileManager& fileManager,
                               const std::shared_ptr<User>& user) const;
};

} // namespace velmora
