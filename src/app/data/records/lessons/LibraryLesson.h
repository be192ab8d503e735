#pragma once

#include "app/data/records/lessons/Lesson.h"

namespace velmora {

class VMALesson;

/// A lesson as the library shows it to one user, with that user's progress.
class LibraryLesson : public Lesson {
public:
    /// The user's steps, made at the first read. Being the lesson's own, they do not keep it alive.
    const UserSegments& sections() const;
    unsigned numSectionsComplete() const;
    std::shared_ptr<UserSegment> fullSongSegment() const;
    /// Invalid if it was never played.
    QDateTime lastTimePlayed() const;

    bool selected = false;
    /// The two lines under the title of a bootcamp lesson.
    QString tileTextA;
    QString tileTextB;
    std::shared_ptr<User> user;
    /// Of a lesson listed offline: the package lesson whose segments it shares, and which they point back at.
    std::shared_ptr<const VMALesson> packageLesson;

private:
    mutable std::optional<UserSegments> _sections;
};

namespace VMALessonUtil {

std::shared_ptr<LibraryLesson> convertVMAToLibrarLesson(const std::shared_ptr<const VMALesson>& lesson,
                                                        std::shared_ptr<User> user);

} // namespace VMALessonUtil

} // namespace velmora
