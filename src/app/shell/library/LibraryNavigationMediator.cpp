/*
 * Fills three lists with lesson groups and makes them act as one choice. A change in one list
 * clears the selected lesson, hands the chosen group to the library model and deselects the other
 * two lists. On registering, the lists are filled first, then the last visit's group is looked up
 * among the new ones.
 */
#include "app/shell/library/LibraryNavigationMediator.h"

#include "app/data/events/NavigationEvent.h"
#include "app/data/models/VelmoraModel.h"
#include "app/player_screens/keyboard/OnScreenKeyboardEvent.h"
#include "app/shell/library/LibraryModel.h"

namespace velmora {

void LibraryNavigationMediator::onRegister()
{
    for (Shelf* const shelf : _shelves) {
        _scope.on(shelf->list, PartEvent::CHANGE, [this, shelf] {
            // Comes before the new group is announced, since the lesson list tries to restore the
            // selected lesson whenever it loads. The first choice on registering skips this step,
            // which is how the last lesson can return.
            _library.setSelectedLesson(nullptr);
            applyChoice(*shelf);
        });
    }
    _scope.on(_view.btn_settings, PartEvent::CLICK,
              [this] { _bus.dispatch(NavigationEvent::NAVIGATE, {.location = NavigationScreen::SETTINGS_ACCOUNT}); });
    _scope.on(_view.btn_logout, PartEvent::CLICK, [this] { logOut(); });

    fillLists();
    chooseFirstGroup();
    if (_model.offlineMode())
        _view.setTitle("My Offline Library");
}

void LibraryNavigationMediator::fillLists()
{
    using Tour = LibraryBootcampLessonGroup;
    _tours.groups = {std::make_shared<Tour>("Rookie Tour", 12), std::make_shared<Tour>("Intermediate Tour", 16),
                     std::make_shared<Tour>("Advanced Tour", 32)};

    using Songs = LibrarySongLessonGroup;
    const unsigned userId = _model.currentUser ? _model.currentUser->id : 0;
    // The bands do not overlap: a song of difficulty 4 falls under "Intermediate Songs" only.
    _songs.groups = {std::make_shared<Songs>("Rookie Songs", 1, 3, userId),
                     std::make_shared<Songs>("Intermediate Songs", 4, 6, userId),
                     std::make_shared<Songs>("Advanced Songs", 7, 9, userId)};

    // Bootcamp courses are added first, so they head the list.
    for (const auto& courses : {_model.currentCatalog.bootcampCourses(), _model.currentCatalog.noneBootcampCourses()})
        for (const LessonCourse& course : courses)
            _courses.groups.push_back(std::make_shared<LibraryCourseLessonGroup>(course));
    _view.lbl_courses.setVisible(!_courses.groups.empty());
    _view.list_courses.setVisible(!_courses.groups.empty());

    for (Shelf* const shelf : _shelves) {
        QStringList titles;
        // Titles keep the order of the groups, so a list index can be used directly on groups.
        std::ranges::transform(shelf->groups, std::back_inserter(titles), &ILibraryLessonGroup::title);
        shelf->list.setLabels(titles);
    }
}

void LibraryNavigationMediator::chooseFirstGroup()
{
    // The groups are made anew for each visit, so the last visit's is known by its kind and title.
    if (const ILibraryLessonGroup* const last = _library.libraryLessonGroup().get()) {
        for (Shelf* const shelf : _shelves) {
            const auto same = std::ranges::find_if(shelf->groups, [last](const auto& group) {
                // The kind is compared too, because a course could bear the same title as a group
                // of songs.
                return typeid(*group) == typeid(*last) && group->title() == last->title();
            });
            if (same != shelf->groups.end()) {
                // Set before applyChoice, which reads the group from the list's selected index.
                shelf->list.setSelectedIndex(static_cast<int>(same - shelf->groups.begin()));
                return applyChoice(*shelf);
            }
        }
    }
    // No index is set here, so the list must already have a selection.
    applyChoice(_courses.groups.empty() ? _songs : _courses);
}

void LibraryNavigationMediator::applyChoice(Shelf& chosen)
{
    _library.setLibraryLessonGroup(chosen.groups.at(chosen.list.selectedIndex()));
    for (Shelf* const shelf : _shelves) {
        // The requirement is lifted from the other lists before their selection is cleared, as a
        // list that requires one is not meant to be without.
        shelf->list.setRequireSelection(shelf == &chosen);
        if (shelf != &chosen)
            shelf->list.setSelectedIndex(List::NO_SELECTION);
    }
}

void LibraryNavigationMediator::logOut()
{
    _bus.dispatch(OnScreenKeyboardEvent::HIDE_KEYBOARD);
    _bus.dispatch(NavigationEvent::NAVIGATE, {.location = NavigationScreen::LOGIN});
}

} // namespace velmora
