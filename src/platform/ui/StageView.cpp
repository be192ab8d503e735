/*
 * Shows the children of a view's layer in QML, each as a texture of its own, and passes mouse
 * input to the stage. A changed look travels from the stage through the view to the item's
 * `update()`, after which Qt calls `updatePaintNode()`. The node returned there is a
 * `PictureCache`, which outlives the frame and redraws only the pictures that need it. Input goes
 * the other way: positions are handed on in the item's coordinates, and wheel movements are first
 * turned into distances in them.
 */
#include "platform/ui/StageView.h"

#include "platform/display/CachedBitmap.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QStyleHints>

#include <algorithm>
#include <map>

namespace velmora {
namespace {

/// A wheel reports eighths of a degree, and most turn 15 degrees a step.
constexpr double ANGLE_PER_WHEEL_STEP = 120;
/// In units of the design surface.
constexpr double WHEEL_LINE = 20;

/// The textures of a layer's children. It is used only while the UI thread waits.
class PictureCache final : public QSGNode {
public:
    explicit PictureCache(QQuickWindow& window) : _window(window) {}

    /// Both transforms lead to the window's pixels.
    void show(const DisplayNode& layer, const QTransform& fromLayer, const QTransform& fromItem, const QRectF& item)
    {
        ++_frame;
        removeAllChildNodes();
        // The item's rectangle goes to pixels and back into the layer's coordinates, where it can
        // be compared with the bounds of the children.
        const QRectF inSight = fromLayer.inverted().mapRect(fromItem.mapRect(item));
        for (const auto& child : layer.children()) {
            if (!child->isVisible() || !child->boundsInParent().intersects(inSight))
                continue;
            Picture& picture = pictureOf(child, fromLayer.m11());
            if (picture.bitmap.image().isNull())
                continue;
            // Between two pixels it would blur.
            const QPoint origin = fromLayer.map(child->position()).toPoint();
            // The scene graph applies the item's transform itself, so the pixels are mapped back
            // first: at two pixels per unit, a picture 100 pixels wide gets a rectangle 50 units
            // wide.
            picture.node.setRect(fromItem.inverted().mapRect(QRectF(picture.bitmap.pixels().translated(origin))));
            appendChildNode(&picture.node);
        }
        // Comes after the loop, since only then do all pictures in sight bear the number of this
        // frame.
        forgetUnused();
    }

private:
    /// Some 64 MB, since each picture is kept as an image and as a texture.
    static constexpr qint64 MOST_PIXELS = 8'000'000;

    struct Picture {
        // The node is a member of this struct, so its parent in the scene graph must not delete
        // it.
        explicit Picture(DisplayNode& source) : bitmap(source) { node.setFlag(OwnedByParent, false); }

        qint64 area() const { return qint64{bitmap.pixels().width()} * bitmap.pixels().height(); }

        CachedBitmap bitmap;
        QSGSimpleTextureNode node;
        std::unique_ptr<QSGTexture> texture;
        std::uint64_t lastShown = 0;
    };

    Picture& pictureOf(const std::shared_ptr<DisplayNode>& source, double scale)
    {
        Picture& picture = _pictures.try_emplace(source, *source).first->second;
        if (picture.bitmap.refresh(scale) && !picture.bitmap.image().isNull()) {
            std::unique_ptr<QSGTexture> texture(_window.createTextureFromImage(picture.bitmap.image()));
            // The node turns to the new texture before the assignment below frees the old one.
            picture.node.setTexture(texture.get());
            picture.texture = std::move(texture);
        }
        picture.lastShown = _frame;
        return picture;
    }

    void forgetUnused()
    {
        // Removed first, so that pictures of vanished nodes do not count towards the limit.
        std::erase_if(_pictures, [](const auto& entry) { return entry.first.expired(); });
        qint64 kept = 0;
        for (const auto& [source, picture] : _pictures)
            kept += picture.area();
        // Drops the pictures that have gone unseen longest. If 5 million pixels were last shown in
        // frame 7, and 2 and 3 million in the present frame 9, the total of 10 million is too
        // much, and dropping the first leaves 5.
        while (kept > MOST_PIXELS) {
            const auto oldest =
                std::ranges::min_element(_pictures, {}, [](const auto& entry) { return entry.second.lastShown; });
            // Even the oldest is on show now, so the limit gives way rather than a picture in use.
            if (oldest->second.lastShown == _frame)
                return;
            kept -= oldest->second.area();
            _pictures.erase(oldest);
        }
    }

    QQuickWindow& _window;
    // Weak keys do not keep the nodes alive, and ordering by owner stays valid once they have
    // expired.
    std::map<std::weak_ptr<DisplayNode>, Picture, std::owner_less<>> _pictures;
    std::uint64_t _frame = 0;
};

} // namespace

StageView::StageView(View* owner)
    : View(owner), _changes(stage.listen(DisplayEvent::LOOK_CHANGED, [this] { Q_EMIT lookChanged(); }))
{}

StageItem::StageItem(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag Qt would not call `updatePaintNode()`.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void StageItem::setView(QObject* view)
{
    if (_view)
        _view->disconnect(this);
    _view = qobject_cast<StageView*>(view);
    if (_view)
        connect(_view, &StageView::lookChanged, this, &QQuickItem::update);
    update();
    Q_EMIT viewChanged();
}

QSGNode* StageItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // Qt hands back the node that this method returned last, so the cast holds and the pictures
    // carry over.
    auto* const cache = oldNode ? static_cast<PictureCache*>(oldNode) : new PictureCache(*window());
    if (!_view || !isVisible())
        return cache;
    const double density = window()->effectiveDevicePixelRatio();
    // The item's transform leads to the window's units, and the density from there to pixels: a
    // scale of 1.5 at a density of 2 makes three pixels per unit.
    const QTransform toPixels = itemTransform(nullptr, nullptr) * QTransform::fromScale(density, density);
    guarded("painting",
            [&] { cache->show(_view->layer, _view->layer.transformToParent() * toPixels, toPixels, boundingRect()); });
    return cache;
}

void StageItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move counts too, because pictures are aligned to whole pixels of the window.
    update();
}

void StageItem::mousePressEvent(QMouseEvent* event)
{
    if (_view)
        _view->stage.press(event->position());
}

void StageItem::mouseMoveEvent(QMouseEvent* event)
{
    if (_view)
        _view->stage.move(event->position());
}

void StageItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (_view)
        _view->stage.release(event->position());
}

void StageItem::mouseUngrabEvent()
{
    // When another item takes the mouse over, no release follows to tell the stage that the press
    // has ended.
    if (_view)
        _view->stage.leave();
}

void StageItem::wheelEvent(QWheelEvent* event)
{
    if (!_view)
        return event->ignore();
    QPointF distance;
    if (!event->pixelDelta().isNull()) {
        // A touchpad counts in pixels of the window, which the design surface may scale.
        distance = mapFromScene(event->pixelDelta().toPointF()) - mapFromScene({0, 0});
    } else {
        const double lines = QGuiApplication::styleHints()->wheelScrollLines();
        // One step of 120 at three lines a step scrolls 120 / 120 * 3 * 20 = 60 units.
        distance = event->angleDelta().toPointF() / ANGLE_PER_WHEEL_STEP * lines * WHEEL_LINE;
    }
    _view->stage.scroll(event->position(), distance);
}

void StageItem::hoverMoveEvent(QHoverEvent* event)
{
    // Qt repeats the last position with every frame.
    if (!_view || event->position() == event->oldPosF())
        return;
    const DisplayNode* const node = _view->stage.nodeAt(event->position());
    setCursor(node && node->hasHandCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace velmora
