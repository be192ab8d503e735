/*
 * Keeps the tree of views and carries display state down it. Entering gives children their
 * mediators before their parent, while leaving removes the parent's first. Handlers may change the
 * tree during either walk, so the loops run over copies and removed views are destroyed later.
 */
#include "platform/framework/View.h"

#include "platform/framework/MediatorMap.h"

#include <algorithm>

namespace velmora {

View::View(View* owner) : Part(owner), _parent(owner)
{
    if (owner)
        owner->_members.push_back(this);
}

View::~View()
{
    Q_ASSERT_X(!isOnDisplay(), "View", "A view must leave the display before it is destroyed");
}

QString View::className() const
{
    // "velmora::View" gives "View"; a name without a namespace comes back whole.
    return QString(metaObject()->className()).section("::", -1);
}

QList<QObject*> View::addedViews() const
{
    QList<QObject*> views;
    for (const auto& view : _added)
        views.append(view.get());
    return views;
}

void View::removeFromParent()
{
    // A member view is not among the added ones, so detach finds nothing and the view stays.
    if (View* const parent = _parent)
        parent->destroyLater(parent->detach(*this));
}

void View::removeAddedViews()
{
    // Each call shortens the list, which is what ends the loop.
    while (!_added.empty())
        _added.back()->removeFromParent();
}

void View::attach(std::unique_ptr<View> view)
{
    View& added = *_added.emplace_back(std::move(view));
    added._parent = this;
    if (_display)
        added.enterDisplay(*_display);
    // Sent last, so that mediators have set the view up before QML hears of it.
    Q_EMIT addedViewsChanged();
}

std::unique_ptr<View> View::detach(View& view)
{
    const auto place = std::ranges::find(_added, &view, &std::unique_ptr<View>::get);
    if (place == _added.end())
        return nullptr;
    std::unique_ptr<View> detached = std::move(*place);
    _added.erase(place);
    // Cut off from its parent before its mediator is removed, so events bubbled from onRemove stop
    // at this view.
    view._parent = nullptr;
    view.leaveDisplay();
    Q_EMIT addedViewsChanged();
    return detached;
}

void View::destroyLater(std::unique_ptr<View> view)
{
    _removed.after(0ms, [keptUntilThen = std::shared_ptr(std::move(view))] {});
}

std::vector<View*> View::childViews() const
{
    std::vector<View*> views = _members;
    for (const auto& view : _added)
        views.push_back(view.get());
    return views;
}

void View::enterDisplay(MediatorMap& display)
{
    if (_display)
        return;
    _display = &display;
    // Any mediator may take this view, or one of its children, off the display again while it registers.
    for (View* const child : childViews())
        if (_display && child->_parent == this)
            child->enterDisplay(display);
    if (_display)
        display.createMediator(*this);
}

void View::leaveDisplay()
{
    // Cleared first, so that a nested call returns at once and an enterDisplay still under way
    // sees that it must stop.
    MediatorMap* const display = std::exchange(_display, nullptr);
    if (!display)
        return;
    display->removeMediator(*this);
    for (View* const child : childViews())
        child->leaveDisplay();
}

} // namespace velmora
