#pragma once

#include "platform/core/Scope.h"

namespace velmora {

/// Joins one view to the rest of the application while that view is on display. Its constructor only takes the view
/// and the shared objects it needs; the work starts in `onRegister`.
class Mediator {
public:
    virtual ~Mediator() = default;

protected:
    virtual void onRegister() = 0;
    /// The mediator itself is destroyed a moment later, since it may be the one that is closing its view.
    virtual void onRemove() {}

    /// Cleared when the view leaves the display.
    Scope _scope;

private:
    friend class MediatorMap;
};

} // namespace velmora
