/*
 * Links the detail pane to the event bus and the library model around one current lesson. What is
 * gathered in _installs lasts until the mediator is removed, when it is cleared in one go.
 */
#pragma once

#include "app/data/events/LibraryEvents.h"
#include "app/data/records/installs/VMALessonInstall.h"
#include "app/shell/library/LibraryViews.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class LibraryModel;

/// Shows the selected lesson, follows its download, and installs, removes or opens it.
class LibraryLessonDetailMediator : public Mediator {
public:
    LibraryLessonDetailMediator(LibraryLessonDetailView& view, EventBus& bus, LibraryModel& library)
        : _view(view), _bus(bus), _library(library)
    {}

private:
    void onRegister() override;
    void onRemove() override { _installs.clear(); }

    void follow(std::shared_ptr<LibraryLesson> lesson);
    void redraw();
    void showStatusChange(const VMALessonInstall& install);
    void showProgress(const VMALessonInstall& install);
    void showProblem(const InstallProblem& problem);
    bool isInstalled() const;
    void request(EventType<VMALessonEvent> type);

    // The view, the bus and the model are held by reference, so all three must outlive the
    // mediator.
    LibraryLessonDetailView& _view;
    EventBus& _bus;
    LibraryModel& _library;
    // Shared ownership keeps this lesson alive even after the model has moved on to another.
    std::shared_ptr<LibraryLesson> _currentLesson;
    Scope _installs;
};

} // namespace velmora
