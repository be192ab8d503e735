/*
 * Keeps each list together with the groups it offers, so that the three can be handled in one loop
 * and only one holds the selection.
 */
#pragma once

#include "app/shell/library/LibraryLessonGroups.h"
#include "app/shell/library/LibraryViews.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class LibraryModel;
class VelmoraModel;

/// Offers the lesson groups in three lists, which share one selection.
class LibraryNavigationMediator : public Mediator {
public:
    LibraryNavigationMediator(LibraryNavigationView& view, EventBus& bus, VelmoraModel& model, LibraryModel& library)
        : _view(view), _bus(bus), _model(model), _library(library)
    {}

private:
    // The index of a label in the list is the index of its group in groups.
    struct Shelf {
        OptionList& list;
        std::vector<std::shared_ptr<const ILibraryLessonGroup>> groups;
    };

    void onRegister() override;

    void fillLists();
    void chooseFirstGroup();
    void applyChoice(Shelf& chosen);
    void logOut();

    LibraryNavigationView& _view;
    EventBus& _bus;
    VelmoraModel& _model;
    LibraryModel& _library;
    // The shelves bind to parts of _view, so _view must be declared before them.
    Shelf _tours{_view.list_bootcamps};
    Shelf _songs{_view.list_songs};
    Shelf _courses{_view.list_courses};
    // The last visit's group is searched for in this order. The pointers refer to members of this
    // same object.
    const std::array<Shelf*, 3> _shelves{&_tours, &_songs, &_courses};
};

} // namespace velmora
