#include "app/shell/library/LibraryMediator.h"

#include "app/data/events/LibraryEvents.h"

namespace velmora {

void LibraryMediator::onRegister()
{
    _scope.on(_bus, LibraryLessonEvent::LESSON_SELECTED,
              [this](const LibraryLessonEvent& event) { _view.viewNav_detail.setVisible(event.lesson != nullptr); });

    // The panes register first, and offline they have selected the last lesson again by now.
    const auto* const lessons = _view.viewNav_main.activeViewAs<LibraryLessonListView>();
    _view.viewNav_detail.setVisible(lessons->list_lessons.selectedIndex() != List::NO_SELECTION);
}

} // namespace velmora
