/*
 * Lets the attached view paint the item, and repaints when that view announces another look.
 */
#include "platform/ui/PaintedView.h"

namespace velmora {

void PaintedViewItem::setView(QObject* view)
{
    // A former view would otherwise go on repainting this item.
    if (_view)
        _view->disconnect(this);
    _view = qobject_cast<PaintedView*>(view);
    if (_view)
        connect(_view, &PaintedView::lookChanged, this, [this] { update(); });
    update();
    Q_EMIT viewChanged();
}

void PaintedViewItem::paint(QPainter* painter)
{
    if (_view)
        guarded("painting", [&] { _view->paint(*painter, size()); });
}

} // namespace velmora
