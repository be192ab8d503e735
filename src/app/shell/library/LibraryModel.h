#pragma once

#include "app/data/events/LibraryEvents.h"
#include "app/shell/library/LibraryLessonGroups.h"
#include "platform/framework/EventBus.h"

namespace velmora {

struct LibraryModelEvent : Event {
    static constexpr EventType<LibraryModelEvent> LESSON_GROUP_CHANGED{"LibraryModelEvent-LESSON_GROUP_CHANGED"};
};

/// Where the learner is in the library, kept between visits. Each setter announces, even when nothing changes.
class LibraryModel {
public:
    explicit LibraryModel(EventBus& bus) : _bus(bus) {}

    const std::shared_ptr<const ILibraryLessonGroup>& libraryLessonGroup() const { return _group; }
    void setLibraryLessonGroup(std::shared_ptr<const ILibraryLessonGroup> group)
    {
        _group = std::move(group);
        _bus.dispatch(LibraryModelEvent::LESSON_GROUP_CHANGED);
    }

    const std::shared_ptr<LibraryLesson>& selectedLesson() const { return _lesson; }
    void setSelectedLesson(std::shared_ptr<LibraryLesson> lesson)
    {
        _lesson = std::move(lesson);
        _bus.dispatch(LibraryLessonEvent::LESSON_SELECTED, {.lesson = _lesson});
    }

    /// Of the lesson list, at the last tap on a row.
    double previousVerticalScrollPosition = 0;

private:
    EventBus& _bus;
    std::shared_ptr<const ILibraryLessonGroup> _group;
    std::shared_ptr<LibraryLesson> _lesson;
};

} // namespace velmora
