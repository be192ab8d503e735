#pragma once

#include "platform/framework/View.h"

namespace velmora {

/// A stack of screens. Only the top one exists: a screen that is uncovered is built anew.
class ViewNavigator : public View {
    Q_OBJECT

public:
    using View::View;

    template <std::derived_from<View> V>
    void pushView()
    {
        _stack.push_back([]() -> std::unique_ptr<View> { return std::make_unique<V>(); });
        showTop();
    }

    /// Does nothing on the last screen.
    void popView();
    void popAll();

    View* activeView() const { return _active; }

    template <std::derived_from<View> V>
    V* activeViewAs() const
    {
        return qobject_cast<V*>(_active);
    }

private:
    void showTop();

    std::vector<std::unique_ptr<View> (*)()> _stack;
    View* _active = nullptr;
};

} // namespace velmora
