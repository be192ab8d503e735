/*
 * Wraps each rendered view in a holder, which it shares through one area with the paging layout
 * and registers with the selection manager. Every change of systems, size or layout type ends in
 * layOut(), which either lets the paging layout place the holders or stacks them itself.
 */
#include "app/player/systems/SystemsManager.h"

#include "app/data/util/Find.h"

namespace velmora {
namespace {

constexpr double COLUMN_GAP = 20;
constexpr double SIDE_ROOM = 100;

} // namespace

SystemsManager::SystemsManager()
{
    // The layout keeps this pointer, so later changes to `_area` reach it without setting the
    // target again.
    _pagingRowsLayout.setTarget(&_area);
    _scope.relay(_selectionManager, NotationSelectionChangeEvent::SELECTION_CHANGE, *this);
}

void SystemsManager::addSystems(const std::vector<View>& views)
{
    removeSystems();
    for (const View& view : views) {
        const auto& holder = _area.holders.emplace_back(std::make_shared<SystemContainer>(view));
        addChild(holder);
        _selectionManager.addSystem(holder);
        if (holder->size().width() > _actualWidth)
            _actualWidth = holder->size().width() + SIDE_ROOM;
    }
    // Added after the holders so that it lies over them.
    addChild(_pageRip);
    layOut();
}

void SystemsManager::removeSystems()
{
    // Empties the area first, so that the closing layOut() no longer finds the old holders.
    for (const auto& holder : std::exchange(_area.holders, {})) {
        holder->removeFromParent();
        _selectionManager.removeSystem(holder);
    }
    layOut();
}

void SystemsManager::setSize(QSizeF size)
{
    _area.size = size;
    layOut();
}

void SystemsManager::setNotationLayout(NotationLayoutType layout)
{
    _pagingRowsLayout.setTarget(layout == NotationLayoutType::PAGING ? &_area : nullptr);
    layOut();
}

void SystemsManager::setSelection(const View& startView, double startX, const View& endView, double endX)
{
    const auto holderOf = [this](const View& view) {
        return findFirst(_area.holders, [&](const auto& holder) { return holder->system() == view; });
    };
    _selectionManager.setSelection(holderOf(startView), startX, holderOf(endView), endX);
}

void SystemsManager::layOut()
{
    if (_pagingRowsLayout.hasTarget())
        return _pagingRowsLayout.update();
    // Heights of 100 and 150 give tops at 20 and 140, and the next system would start at 310.
    double y = COLUMN_GAP;
    for (const auto& holder : _area.holders) {
        holder->setPosition({(_area.size.width() - holder->size().width()) / 2, y});
        y += holder->size().height() + COLUMN_GAP;
    }
}

} // namespace velmora
