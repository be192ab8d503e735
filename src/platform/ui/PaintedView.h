#pragma once

#include "platform/framework/View.h"
#include "platform/ui/SharpPaintedItem.h"

#include <QPointer>

namespace velmora {

/// A view that paints itself. Its picture is kept until it announces another look.
class PaintedView : public View {
    Q_OBJECT

public:
    using View::View;

    /// May run on the render thread, while the UI thread waits.
    virtual void paint(QPainter& painter, const QSizeF& size) const = 0;

Q_SIGNALS:
    void lookChanged();
};

/// Shows a `PaintedView` in QML.
class PaintedViewItem : public SharpPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QObject* view READ view WRITE setView NOTIFY viewChanged)

public:
    using SharpPaintedItem::SharpPaintedItem;

    QObject* view() const { return _view; }
    void setView(QObject* view);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void viewChanged();

private:
    QPointer<PaintedView> _view;
};

} // namespace velmora
