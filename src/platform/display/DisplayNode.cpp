/*
 * Keeps a tree of drawable nodes and measures, hit-tests and paints it. A change of look raises
 * the revision and drops the remembered bounds of the node and its ancestors, and only then tells
 * listeners. A change of placement does the same from the parent upward. Bounds are measured again
 * when next asked for, and both hit-testing and painting use them to pass over children early.
 */
#include "platform/display/DisplayNode.h"

#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace velmora {

namespace {

/// From the bounds that each outline remembers.
QRectF boundsOf(std::span<const PlacedOutline> outlines)
{
    QRectF bounds;
    for (const auto& [path, offset] : outlines)
        bounds = unite(bounds, path.boundingRect().translated(offset));
    return bounds;
}

/// One outline of them all, so that outlines meeting inside a pixel are not blended in there one by one, which would
/// show darker than one outline does. Made anew for each use, since nodes keep outlines apart in order to share them.
QPainterPath joined(std::span<const PlacedOutline> outlines)
{
    // A lone outline in place is handed on without building a new path. The list must not be
    // empty, as its first entry also gives the fill rule.
    if (outlines.size() == 1 && outlines.front().offset.isNull())
        return outlines.front().path;
    QPainterPath whole;
    whole.setFillRule(outlines.front().path.fillRule());
    for (const auto& [path, offset] : outlines)
        whole.addPath(path.translated(offset));
    return whole;
}

} // namespace

DisplayNode::DisplayNode() = default;

DisplayNode::~DisplayNode()
{
    // Each child is let go as soon as it is cut loose, so that a long list of children is walked through memory once.
    for (auto& child : _children) {
        // Someone else may still share the child, and it must not point to a parent that is gone.
        child->_parent = nullptr;
        child.reset();
    }
}

Stage* DisplayNode::stage()
{
    return _parent ? _parent->stage() : dynamic_cast<Stage*>(this);
}

bool DisplayNode::contains(const DisplayNode& node) const
{
    return &node == this || (node._parent && contains(*node._parent));
}

void DisplayNode::addChildAt(std::shared_ptr<DisplayNode> child, std::size_t index)
{
    // A cycle would make the walks up and down the tree endless.
    if (child->contains(*this))
        throw std::invalid_argument("A display node cannot be put inside itself.");
    DisplayNode& node = *child;
    // A listener to REMOVED may put the node under yet another parent, so this repeats until it
    // has none.
    while (node._parent)
        node.removeFromParent();
    node._parent = this;
    // The index counts after the removal: moving A in A, B, C to 2 gives B, C, A. One past the end
    // appends.
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())), child);
    // The parent's change has to come before ADDED: `CachedBitmap` relies on this order to narrow
    // its damage to the child.
    lookChanged();
    node.bubble(DisplayEvent::ADDED, {.target = &node});
}

void DisplayNode::removeFromParent()
{
    if (DisplayNode* const parent = _parent; cutLoose())
        parent->lookChanged();
}

bool DisplayNode::cutLoose()
{
    DisplayNode* const parent = _parent;
    if (!parent)
        return false;
    // The parent may hold the last reference, and the erasure below would then destroy this node
    // while it is still in use.
    const auto self = shared_from_this();
    bubble(DisplayEvent::REMOVED, {.target = this});
    // A listener has already moved or removed the node, so there is nothing left to cut here.
    if (_parent != parent)
        return false;
    _parent = nullptr;
    // Children are most often taken from the end, as a parent empties itself.
    auto& siblings = parent->_children;
    // A reverse iterator's base lies one past its element: for B in A, B, C it is C, and the step
    // back gives B.
    siblings.erase(std::prev(std::ranges::find(siblings.rbegin(), siblings.rend(), self).base()));
    return true;
}

void DisplayNode::removeChildren()
{
    // A long list tells of its change of look once.
    bool cut = false;
    // Looks up the last child anew each round, because listeners may change the list meanwhile.
    while (!_children.empty())
        cut = _children.back()->cutLoose() || cut;
    if (cut)
        lookChanged();
}

void DisplayNode::setPosition(QPointF position)
{
    // Compares each coordinate exactly, since Qt's own comparison of points takes nearly equal
    // ones as equal and would swallow tiny moves.
    if (position.x() == x() && position.y() == y())
        return;
    _position = position;
    placementChanged();
}

void DisplayNode::setScale(double scaleX, double scaleY)
{
    if (scaleX == _scaleX && scaleY == _scaleY)
        return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    placementChanged();
}

void DisplayNode::setRotation(double degrees)
{
    if (std::exchange(_rotation, degrees) != degrees)
        placementChanged();
}

void DisplayNode::setVisible(bool visible)
{
    if (std::exchange(_visible, visible) != visible)
        placementChanged();
}

void DisplayNode::setTint(Tint tint)
{
    if (std::exchange(_tint, tint) != tint)
        lookChanged();
}

Graphics& DisplayNode::graphics()
{
    if (!_graphics)
        _graphics = std::make_unique<Graphics>([this] { lookChanged(); });
    return *_graphics;
}

QRectF DisplayNode::bounds() const
{
    if (!_boundsKnown) {
        QRectF bounds = _graphics ? _graphics->bounds() : QRectF();
        bounds = unite(bounds, boundsOf(silhouette().outlines));
        for (const auto& child : _children)
            if (child->_visible)
                bounds = unite(bounds, child->boundsInParent());
        _bounds = bounds;
        _boundsKnown = true;
    }
    return _bounds;
}

// The parent is the common case and needs no search for a shared ancestor.
QRectF DisplayNode::boundsIn(const DisplayNode& space) const
{
    return &space == _parent ? boundsInParent() : boundsUnder(transformTo(space));
}

QRectF DisplayNode::boundsInParent() const
{
    if (_rotation != 0)
        return boundsUnder(transformToParent());
    const QRectF own = bounds();
    // A negative scale gives a negative width: x from 0 to 10 at scale -1 has width -10, which
    // normalizing turns into -10 to 0.
    return QRectF(x() + own.x() * _scaleX, y() + own.y() * _scaleY, own.width() * _scaleX, own.height() * _scaleY)
        .normalized();
}

QRectF DisplayNode::boundsUnder(const QTransform& transform) const
{
    // Moving and scaling map a box exactly onto a box. A turned box would be too large: a circle
    // 20 wide, turned by 45 degrees, would measure about 28. So past this point the shapes
    // themselves are mapped and measured, child by child.
    if (transform.type() <= QTransform::TxScale)
        return transform.mapRect(bounds());

    QRectF bounds = _graphics ? _graphics->boundsUnder(transform) : QRectF();
    if (const Silhouette silhouette = this->silhouette(); !silhouette.outlines.empty())
        bounds = unite(bounds, transform.map(joined(silhouette.outlines)).boundingRect());
    for (const auto& child : _children)
        if (child->_visible)
            bounds = unite(bounds, child->boundsUnder(child->transformToParent() * transform));
    return bounds;
}

QTransform DisplayNode::transformToParent() const
{
    if (_rotation == 0)
        return {_scaleX, 0, 0, _scaleY, x(), y()};
    // Qt applies the last call first, so a point is scaled, then turned, then moved.
    return QTransform::fromTranslate(x(), y()).rotate(_rotation).scale(_scaleX, _scaleY);
}

QTransform DisplayNode::transformTo(const DisplayNode& space) const
{
    const DisplayNode* shared = this;
    QTransform up;
    // Climbs to the nearest node that holds both. In different trees there is none, `shared` ends
    // as null, and both walks run to their roots.
    for (; shared && !shared->contains(space); shared = shared->_parent)
        up *= shared->transformToParent();
    QTransform down;
    for (const DisplayNode* node = &space; node != shared; node = node->_parent)
        down *= node->transformToParent();
    return up * down.inverted();
}

DisplayNode* DisplayNode::nodeAt(QPointF point)
{
    if (_pointerMode == PointerMode::NONE || !bounds().contains(point))
        return nullptr;
    // Goes from the last child to the first, as later ones are painted on top. A child that yields
    // no target, such as one with `PointerMode::NONE`, lets the search go on to those beneath it.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (!(*child)->_visible || !(*child)->boundsInParent().contains(point))
            continue;
        if (DisplayNode* hit = (*child)->nodeAt((*child)->transformToParent().inverted().map(point)))
            return _pointerMode == PointerMode::WHOLE ? this : hit;
    }
    return boundsOf(silhouette().outlines).contains(point) || (_graphics && _graphics->contains(point)) ? this
                                                                                                        : nullptr;
}

void DisplayNode::paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, {});
    painter.restore();
}

void DisplayNode::paint(QPainter& painter, Tint outerTint) const
{
    // The outer tint wins and is handed down, so a node's own tint counts only where no ancestor
    // has set one.
    const Tint tint = outerTint ? outerTint : _tint;
    if (_graphics)
        _graphics->paint(painter, tint);
    if (const Silhouette silhouette = this->silhouette(); !silhouette.outlines.empty())
        painter.fillPath(joined(silhouette.outlines), tinted(silhouette.color, tint));

    // Kept because each child sets the painter's whole transform, which would otherwise carry over
    // to its next sibling.
    const QTransform own = painter.transform();
    // The clip comes in this node's coordinates, the same as the children's `boundsInParent`, so
    // the two can be compared. Null means that nothing is skipped for the clip's sake.
    const QRectF clip = !_children.empty() && painter.hasClipping() ? painter.clipBoundingRect() : QRectF();
    for (const auto& child : _children) {
        if (!child->_visible || !hasArea(child->boundsInParent()))
            continue;
        // Thin lines are painted a little wider than they are.
        if (!clip.isNull() && !clip.adjusted(-2, -2, 2, 2).intersects(child->boundsInParent()))
            continue;
        painter.setTransform(child->transformToParent() * own);
        child->paint(painter, tint);
    }
}

void DisplayNode::lookChanged()
{
    // All ancestors are brought up to date before the event goes out, so a listener that asks for
    // bounds gets fresh ones.
    for (DisplayNode* node = this; node; node = node->_parent) {
        ++node->_revision;
        node->_boundsKnown = false;
    }
    bubble(DisplayEvent::LOOK_CHANGED, {.target = this});
}

void DisplayNode::placementChanged()
{
    // The node's own revision and bounds stay, as they don't depend on where it lies. A root has
    // no one to tell.
    if (_parent)
        _parent->lookChanged();
}

} // namespace velmora
