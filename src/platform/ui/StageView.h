#pragma once

#include "platform/display/Stage.h"
#include "platform/framework/View.h"

#include <QPointer>
#include <QQuickItem>

namespace velmora {

/// A view that shows a display tree. Each child of its layer is painted once, when it first comes into sight, and again
/// only if its look or the layer's scale changes. So moving the children about costs next to nothing.
class StageView : public View {
    Q_OBJECT

public:
    explicit StageView(View* owner = nullptr);

    /// Has the view's coordinates, and hears its pointer.
    Stage stage;
    /// May be moved and scaled uniformly; its children may only be moved.
    DisplayNode& layer = stage.emplaceChild();

Q_SIGNALS:
    void lookChanged();

private:
    Connection _changes;
};

/// Shows a `StageView` in QML, pixel for pixel.
class StageItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QObject* view READ view WRITE setView NOTIFY viewChanged)

public:
    explicit StageItem(QQuickItem* parent = nullptr);

    QObject* view() const { return _view; }
    void setView(QObject* view);

Q_SIGNALS:
    void viewChanged();

private:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    QPointer<StageView> _view;
};

} // namespace velmora
