/*
 * Holds what the lesson list needs between a request and its answer: the lessons shown, the
 * pending request and the handlers waiting for it.
 */
#pragma once

#include "app/shell/library/LibraryLessonGroups.h"
#include "app/shell/library/LibraryViews.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class LibraryModel;

/// Lists the lessons of the chosen group.
class LibraryLessonListMediator : public Mediator {
public:
    LibraryLessonListMediator(LibraryLessonListView& view, EventBus& bus, LibraryModel& library, Injector& injector)
        : _view(view), _bus(bus), _library(library), _injector(injector)
    {}

private:
    void onRegister() override;
    // The handlers capture this mediator, so they must be dropped before it goes.
    void onRemove() override { cancelRequest(); }

    void requestLessons();
    void cancelRequest();
    void showLessons(LibraryLessons lessons, const QString& textForNone);
    void restoreSelection();
    void selectTappedRow();

    LibraryLessonListView& _view;
    EventBus& _bus;
    LibraryModel& _library;
    Injector& _injector;
    LibraryLessons _lessons;
    // Kept so that it can be cancelled; empty when the group lists nothing.
    std::optional<Promise<LibraryLessons>> _request;
    // Separate from the scope of the event handlers, so dropping a reply leaves those in place.
    Scope _reply;
};

} // namespace velmora
