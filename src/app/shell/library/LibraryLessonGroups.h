#pragma once

#include "app/data/records/catalog/LessonCatalog.h"
#include "app/data/records/catalog/LessonPackage.h"
#include "app/data/records/lessons/LibraryLesson.h"
#include "app/data/service/ListRequests.h"
#include "platform/core/Promise.h"
#include "platform/framework/Injector.h"

namespace velmora {

using LibraryLessons = std::vector<std::shared_ptr<LibraryLesson>>;

/// A titled source of a list of lessons.
class ILibraryLessonGroup {
public:
    virtual ~ILibraryLessonGroup() = default;

    virtual QString title() const = 0;
    /// None from a group that has nothing to ask for.
    virtual std::optional<Promise<LibraryLessons>> requestLessonList(Injector& injector) const = 0;
};

/// A user's songs within a band of difficulty, both bounds included. Asks the web service even in offline mode.
class LibrarySongLessonGroup final : public ILibraryLessonGroup {
public:
    LibrarySongLessonGroup(QString name, unsigned minDifficulty, unsigned maxDifficulty, unsigned userId)
        : name(std::move(name)), minDifficulty(minDifficulty), maxDifficulty(maxDifficulty), userId(userId)
    {}

    QString title() const override { return name; }
    LessonGetListRequest listRequest() const;
    std::optional<Promise<LibraryLessons>> requestLessonList(Injector& injector) const override;

    const QString name;
    const unsigned minDifficulty;
    const unsigned maxDifficulty;
    const unsigned userId;
};

/// The lessons of a course; offline, those of them that are installed.
class LibraryCourseLessonGroup final : public ILibraryLessonGroup {
public:
    explicit LibraryCourseLessonGroup(LessonCourse course) : course(std::move(course)) {}

    QString title() const override { return course.name; }
    std::optional<Promise<LibraryLessons>> requestLessonList(Injector& injector) const override;

    const LessonCourse course;
};

/// A tour. It lists no lessons.
class LibraryBootcampLessonGroup final : public ILibraryLessonGroup {
public:
    LibraryBootcampLessonGroup(const QString& name, unsigned packageId)
    {
        bootcampPackage.id = packageId;
        bootcampPackage.name = name;
    }

    QString title() const override { return bootcampPackage.name; }
    std::optional<Promise<LibraryLessons>> requestLessonList(Injector&) const override { return std::nullopt; }

    LessonPackage bootcampPackage;
};

} // namespace velmora
