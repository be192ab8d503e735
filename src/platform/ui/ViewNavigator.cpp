#include "platform/ui/ViewNavigator.h"

#include <malloc.h>

namespace velmora {

void ViewNavigator::popView()
{
    if (_stack.size() < 2)
        return;
    _stack.pop_back();
    showTop();
}

void ViewNavigator::popAll()
{
    _stack.clear();
    showTop();
}

void ViewNavigator::showTop()
{
    if (View* const covered = std::exchange(_active, nullptr)) {
        // A screen that goes frees much at once, which the C library would otherwise keep.
        QObject::connect(covered, &QObject::destroyed, [] { malloc_trim(0); });
        covered->removeFromParent();
    }
    if (_stack.empty())
        return;
    auto view = _stack.back()();
    _active = view.get();
    attach(std::move(view));
}

} // namespace velmora
