#include "app/data/records/users/UserSegment.h"

#include "app/data/stores/UserSegmentAggregateDAO.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr unsigned PASSING_ACCURACY = 80;

/// The one owner behind every pointer to one of its steps.
struct StepList {
    std::shared_ptr<const Lesson> lesson;
    std::vector<UserSegment> steps;
};

} // namespace

UserSegments UserSegment::createSteps(const std::vector<std::shared_ptr<LessonSegment>>& segments,
                                      const std::shared_ptr<User>& user, std::shared_ptr<const Lesson> lesson)
{
    const auto list = std::make_shared<StepList>(std::move(lesson));
    for (const auto& segment : segments) {
        for (const LessonModeType mode : segment->modes) {
            UserSegment& step = list->steps.emplace_back();
            step.user = user;
            step.segment = segment;
            step.mode = mode;
        }
    }
    std::ranges::stable_sort(
        list->steps, {}, [](const UserSegment& step) { return std::pair(step.segment->index, orderOf(step.mode)); });

    UserSegments linked;
    for (UserSegment& step : list->steps) {
        const std::shared_ptr<UserSegment> shared(list, &step);
        step.index = static_cast<unsigned>(linked.size());
        if (!linked.empty()) {
            step._previous = linked.back();
            linked.back()->_next = shared;
        }
        linked.push_back(shared);
    }
    return linked;
}

const std::shared_ptr<UserSegmentAggregate>& UserSegment::aggregate() const
{
    if (!_aggregate)
        _aggregate = UserSegmentAggregateDAO::getInstance().getById(user ? user->id : 0, segment->id, true);
    return _aggregate;
}

bool UserSegment::isComplete() const
{
    const UserSegmentAggregate& progress = *aggregate();
    switch (mode) {
    case LessonModeType::PLAY:
    case LessonModeType::FOLLOW_ALONG:
        return progress.time_video > 0;
    case LessonModeType::PRACTICE:
        return progress.practice_best_accuracy >= PASSING_ACCURACY;
    case LessonModeType::PERFORM:
        return progress.perform_best_stars > 0;
    default:
        return true;
    }
}

} // namespace velmora
