#pragma once

#include "platform/core/Scope.h"
#include "platform/framework/Part.h"

#include <memory>
#include <vector>

namespace velmora {

class MediatorMap;

/// A screen, pane or overlay: a tree of parts and views, drawn by the QML file that is named after its class. A view
/// has its mediator while it is on display, which has nothing to do with being visible.
class View : public Part {
    Q_OBJECT
    /// The views added at run time, lowest first.
    Q_PROPERTY(QList<QObject*> addedViews READ addedViews NOTIFY addedViewsChanged)
    Q_PROPERTY(QString className READ className CONSTANT)

public:
    /// A view that is a member of `owner` is on display whenever that is.
    explicit View(View* owner = nullptr);
    ~View() override;

    QString className() const;
    View* parentView() const { return _parent; }
    bool isOnDisplay() const { return _display != nullptr; }
    QList<QObject*> addedViews() const;

    /// Puts a view on top of this one's, and on display if this is.
    template <std::derived_from<View> V>
    V& add(std::unique_ptr<V> view)
    {
        V& added = *view;
        attach(std::move(view));
        return added;
    }

    /// Takes an added view off the display at once and destroys it later, so its own handlers may call this.
    void removeFromParent();
    void removeAddedViews();

    /// Sends an event from this view and then from each view above it.
    template <typename E>
    void bubble(EventType<E> type, const std::type_identity_t<E>& event = {})
    {
        for (View* view = this; view; view = view->_parent)
            view->dispatch(type, event);
    }

Q_SIGNALS:
    void addedViewsChanged();

protected:
    void attach(std::unique_ptr<View> view);
    /// Takes an added view off the display and hands it back.
    std::unique_ptr<View> detach(View& view);
    void destroyLater(std::unique_ptr<View> view);

private:
    friend class MediatorMap;

    /// Member views in the order of declaration, then the added ones.
    std::vector<View*> childViews() const;
    void enterDisplay(MediatorMap& display);
    void leaveDisplay();

    View* _parent;
    MediatorMap* _display = nullptr;
    std::vector<View*> _members;
    std::vector<std::unique_ptr<View>> _added;
    Scope _removed;
};

} // namespace velmora
