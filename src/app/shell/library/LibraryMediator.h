#pragma once

#include "app/shell/library/LibraryViews.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

/// Shows the detail pane while a lesson is selected.
class LibraryMediator : public Mediator {
public:
    LibraryMediator(LibraryView& view, EventBus& bus) : _view(view), _bus(bus) {}

private:
    void onRegister() override;

    LibraryView& _view;
    EventBus& _bus;
};

} // namespace velmora
