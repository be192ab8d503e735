#pragma once

#include "app/player/systems/NotationAutoScroller.h"
#include "app/player/systems/NotationSelectionChangeEvent.h"

#include <map>

namespace velmora {

/// Lets the learner drag out a range across systems, and move its ends by two handles. Sends
/// `NotationSelectionChangeEvent::SELECTION_CHANGE`.
class SelectionManager : public EventDispatcher {
public:
    using Holder = std::shared_ptr<SystemContainer>;

    // These throw `std::invalid_argument` for a holder that is already held, or is not.
    void addSystem(const Holder& holder);
    void removeSystem(const Holder& holder);

    /// Shows a range without announcing it.
    void setSelection(const Holder& startSystem, double startX, const Holder& endSystem, double endX);
    void clear();
    /// Where the last range started, even if it has been cleared.
    Holder startSystem() const { return _range ? _range->start.holder : nullptr; }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool visible() const { return _visible; }
    void setVisible(bool visible);
    /// A release on this node, which may be null, clears the selection.
    void setSelectionResetHitArea(DisplayNode* area);

    /// Nothing can be selected unless this and `enabled` both hold.
    bool selectionChangeable = false;
    /// Scrolls when a drag leaves it.
    std::weak_ptr<ScrollGroup> selectionAutoScrollGroup;

private:
    struct Point {
        Holder holder;
        double x = 0;
    };

    struct Range {
        Point start;
        Point end;
    };

    struct Drag {
        /// The end that stays.
        Point anchor;
        bool moved = false;
    };

    bool canSelect() const { return _enabled && selectionChangeable; }
    std::ptrdiff_t indexOf(const Holder& holder) const;
    void updateLocations(Point a, Point b);
    /// While dragging the range is tinted; in the final form all else is veiled.
    void updateOverlayAndHandles(bool isFinal);
    void erase();

    void onPress(const Holder& holder, const PointerEvent& press);
    void onMove(const DisplayNode& stage, QPointF position);
    void onRelease();
    void endDrag();

    SystemContainers _holders;
    bool _enabled = false;
    bool _visible = true;
    std::optional<Range> _range;
    std::optional<Drag> _drag;
    const std::shared_ptr<SelectionHandle> _startHandle = std::make_shared<SelectionHandle>();
    const std::shared_ptr<SelectionHandle> _endHandle = std::make_shared<SelectionHandle>();
    NotationAutoScroller _autoScroller;
    std::map<const SystemContainer*, Connection> _presses;
    Connection _resetListener;
    Scope _dragListeners;
};

} // namespace velmora
