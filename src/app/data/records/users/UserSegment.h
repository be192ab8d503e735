#pragma once

#include "app/data/records/lessons/LessonSegment.h"
#include "app/data/records/users/User.h"
#include "app/data/records/users/UserSegmentAggregate.h"

namespace velmora {

class UserSegment;
using UserSegments = std::vector<std::shared_ptr<UserSegment>>;

/// One step of a lesson for a user: a segment in one mode. The steps of a list live and die together.
class UserSegment {
public:
    /// The steps keep `lesson`, which may be null, alive.
    static UserSegments createSteps(const std::vector<std::shared_ptr<LessonSegment>>& segments,
                                    const std::shared_ptr<User>& user, std::shared_ptr<const Lesson> lesson);

    std::shared_ptr<UserSegment> previousUserSegment() const { return _previous.lock(); }
    std::shared_ptr<UserSegment> nextUserSegment() const { return _next.lock(); }

    /// The live record of the progress store, made there if it has none. Never null.
    const std::shared_ptr<UserSegmentAggregate>& aggregate() const;
    bool isComplete() const;

    std::shared_ptr<User> user;
    std::shared_ptr<LessonSegment> segment;
    LessonModeType mode = LessonModeType::PRACTICE;
    /// Its place among the steps, from 0.
    unsigned index = 0;
    /// It is the lesson player's current step.
    bool selected = false;

private:
    std::weak_ptr<UserSegment> _previous;
    std::weak_ptr<UserSegment> _next;
    mutable std::shared_ptr<UserSegmentAggregate> _aggregate;
};

} // namespace velmora
