#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Geometry.h"
#include "platform/display/Graphics.h"
#include "platform/display/NodeMemory.h"

#include <QTransform>
#include <QVarLengthArray>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

class DisplayNode;
class Stage;

/// Makes a node in the `NodeMemory` in use in this thread, or else on the heap.
template <std::derived_from<DisplayNode> Node>
std::shared_ptr<Node> makeNode(auto&&... arguments)
{
    return std::allocate_shared<Node>(std::pmr::polymorphic_allocator<Node>(&NodeMemory::forNodes()),
                                      std::forward<decltype(arguments)>(arguments)...);
}

/// Which presses a node answers for.
enum class PointerMode : std::uint8_t {
    /// The innermost node under the pointer is the target.
    PARTS,
    /// This node is the target for everything inside it.
    WHOLE,
    /// The pointer passes through this node and everything inside it.
    NONE,
};

/// A node of the retained 2D tree: its own drawing, and above that its children, first to last. Nodes are made with
/// `makeNode` or `std::make_shared`; a parent shares the ownership of its children. y grows downward.
class DisplayNode : public EventDispatcher, public std::enable_shared_from_this<DisplayNode> {
public:
    DisplayNode();
    virtual ~DisplayNode();

    DisplayNode* parent() const { return _parent; }
    const std::vector<std::shared_ptr<DisplayNode>>& children() const { return _children; }
    /// The stage at the root of this node's tree, or null.
    Stage* stage();
    /// Whether `node` is this node or lies anywhere inside it.
    bool contains(const DisplayNode& node) const;

    /// Puts `child` on top, taking it from the parent it had.
    template <std::derived_from<DisplayNode> Node>
    Node& addChild(std::shared_ptr<Node> child)
    {
        Node& node = *child;
        addChildAt(std::move(child), _children.size());
        return node;
    }

    template <std::derived_from<DisplayNode> Node = DisplayNode>
    Node& emplaceChild(auto&&... arguments)
    {
        return addChild(makeNode<Node>(std::forward<decltype(arguments)>(arguments)...));
    }

    void addChildAt(std::shared_ptr<DisplayNode> child, std::size_t index);
    /// Destroys the node unless someone else shares it.
    void removeFromParent();
    void removeChildren();

    double x() const { return _position.x(); }
    double y() const { return _position.y(); }
    QPointF position() const { return _position; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(QPointF position);

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScale(double scale) { setScale(scale, scale); }
    /// A negative factor mirrors.
    void setScale(double scaleX, double scaleY);

    /// Degrees clockwise about the node's origin, applied after the scale.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);

    /// A hidden node is not painted, not hit and not part of its parent's bounds.
    bool isVisible() const { return _visible; }
    void setVisible(bool visible);

    /// Covers the children too; of nested tints the outermost shows.
    Tint tint() const { return _tint; }
    void setTint(Tint tint);

    Graphics& graphics();

    /// Tight around the ink of the node and its children, strokes included, in the node's own coordinates.
    QRectF bounds() const;
    /// The same in the coordinates of any other node.
    QRectF boundsIn(const DisplayNode& space) const;
    QRectF boundsInParent() const;
    /// The extent as the parent sees it, that is scaled and turned.
    double width() const { return boundsInParent().width(); }
    double height() const { return boundsInParent().height(); }

    QTransform transformToParent() const;
    /// Nodes of different trees are taken to have their roots in one space.
    QTransform transformTo(const DisplayNode& space) const;
    QPointF mapTo(const DisplayNode& space, QPointF point) const { return transformTo(space).map(point); }

    void setPointerMode(PointerMode mode) { _pointerMode = mode; }
    /// Whether a mouse over this node or anything inside it should look like a hand.
    bool hasHandCursor() const { return _handCursor || (_parent && _parent->hasHandCursor()); }
    void setHandCursor(bool hand) { _handCursor = hand; }
    /// The target of a press at `point`, given in this node's coordinates, or null.
    DisplayNode* nodeAt(QPointF point);

    /// Grows whenever `paint` would give another picture. Moving, scaling or hiding a node changes only the revisions
    /// of its ancestors, so a cached picture of the node itself stays good.
    std::uint64_t revision() const { return _revision; }
    /// Paints the node and its children in the node's own coordinates.
    void paint(QPainter& painter) const;

protected:
    /// What a kind of node shows besides its vector drawing: outlines in one colour. The outlines are shared, not
    /// copied, and remember their bounds. A press anywhere inside those bounds hits.
    struct Silhouette {
        std::span<const PlacedOutline> outlines;
        QColor color;
    };

    virtual Silhouette silhouette() const { return {}; }

    /// Sends an event to this node and then to its ancestors, as they are now.
    template <typename E>
    void bubble(EventType<E> type, std::type_identity_t<E> event)
    {
        // The references keep the audience alive, whatever a listener does to the tree.
        QVarLengthArray<std::pair<DisplayNode*, std::shared_ptr<DisplayNode>>, 4> audience;
        for (DisplayNode* node = this; node; node = node->_parent)
            if (node->hasListener(type.text))
                audience.emplace_back(node, node->weak_from_this().lock());
        if (audience.empty())
            return;
        const auto self = weak_from_this().lock();
        for (const auto& [node, reference] : audience)
            node->dispatch(type, event);
    }

private:
    friend class Stage;

    void lookChanged();
    void placementChanged();
    /// `removeFromParent` but for the parent's change of look, which it tells whether to send.
    bool cutLoose();
    QRectF boundsUnder(const QTransform& transform) const;
    void paint(QPainter& painter, Tint outerTint) const;

    DisplayNode* _parent = nullptr;
    std::vector<std::shared_ptr<DisplayNode>> _children;
    std::unique_ptr<Graphics> _graphics;
    QPointF _position;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    std::uint64_t _revision = 0;
    mutable QRectF _bounds;
    Tint _tint;
    PointerMode _pointerMode = PointerMode::PARTS;
    bool _visible = true;
    bool _handCursor = false;
    /// Whether `_bounds` holds the bounds, or they are to be found again.
    mutable bool _boundsKnown = false;
};

} // namespace velmora
