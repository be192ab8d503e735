/*
 * Stacks a rendered system, a transparent press area and a selection overlay in one node, and
 * draws the overlay's stretches and the handles. Everything is measured from the bounds taken at
 * construction, so later marks do not shift the layout.
 */
#include "app/player/systems/SystemContainer.h"

namespace velmora {

SystemSelectionOverlay::SystemSelectionOverlay(QSizeF systemSize) : _systemSize(systemSize)
{
    setPointerMode(PointerMode::NONE);
}

void SystemSelectionOverlay::draw(std::optional<double> start, std::optional<double> end, bool inverse)
{
    clear();
    graphics().setFill(inverse ? colorOf(INVERSE_SELECTION_COLOR, INVERSE_SELECTION_ALPHA)
                               : colorOf(SELECTION_COLOR, SELECTION_ALPHA));
    if (!inverse || (!start && !end))
        return fill(start.value_or(0), end.value_or(systemWidth()));
    // An absent start compares as less than 0 and veils nothing, as does a start at or before the
    // edge. With a width of 600, a start of 100 veils 0 to 100, and an end of 450 veils 450 to
    // 600.
    if (start > 0)
        fill(0, *start);
    if (end)
        fill(*end, systemWidth());
}

void SystemSelectionOverlay::fill(double from, double to)
{
    graphics().drawRect({from, 0, to - from, systemHeight()});
}

// size() is already used in this list, so `_engravedBounds` must stay declared before
// `_selectionOverlay`.
SystemContainer::SystemContainer(std::shared_ptr<notation::SystemView> system)
    : _system(std::move(system)), _engravedBounds(_system->bounds()),
      _selectionOverlay(std::make_shared<SystemSelectionOverlay>(size()))
{
    addChild(_system).setPosition({0, topStaffTop()});
    addChild(_selectionOverlay);
    graphics().setFill(colorOf(0xFFFFFF, 0));
    graphics().drawRect({QPointF(), size()});
}

void SelectionHandle::size(double height)
{
    graphics().clear();
    graphics().setFill(colorOf(HANDLE_COLOR));
    graphics().drawRect({0, 0, WIDTH, height});
}

bool SelectionHandle::hitTest(const DisplayNode& holder, QPointF point) const
{
    constexpr double SLACK = 3;
    const QRectF area = boundsIn(holder).adjusted(-SLACK, 0, SLACK, 0);
    return point.x() >= area.left() && point.x() < area.right() && point.y() >= area.top() && point.y() < area.bottom();
}

} // namespace velmora
