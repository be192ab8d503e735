/*
 * Pairs views on display with mediators: views call in as they enter and leave, and a newly mapped
 * class is sought through the whole tree.
 */
#include "platform/framework/MediatorMap.h"

namespace velmora {

MediatorMap::MediatorMap(View& root, Injector& injector) : _root(root), _injector(injector)
{
    _root.enterDisplay(*this);
}

MediatorMap::~MediatorMap()
{
    _root.leaveDisplay();
}

void MediatorMap::createMediators(View& tree, std::type_index viewClass)
{
    for (View* const child : tree.childViews())
        createMediators(*child, viewClass);
    if (tree.isOnDisplay() && viewClass == typeid(tree))
        createMediator(tree);
}

void MediatorMap::createMediator(View& view)
{
    const auto maker = _makers.find(typeid(view));
    // A view that entered earlier may be visited again, and keeps the mediator it has.
    if (maker == _makers.end() || _mediators.contains(&view))
        return;
    guarded("registering a mediator", [&] {
        Mediator& mediator = *_mediators.emplace(&view, maker->second(_injector, view)).first->second;
        mediator.onRegister();
        // It may have closed its own view halfway through, and then gone on subscribing.
        if (!view.isOnDisplay())
            mediator._scope.clear();
    });
}

void MediatorMap::removeMediator(View& view)
{
    // Out of the map before onRemove runs, so a repeated removal finds nothing.
    auto entry = _mediators.extract(&view);
    if (!entry)
        return;
    const std::shared_ptr mediator = std::move(entry.mapped());
    guarded("removing a mediator", [&] { mediator->onRemove(); });
    mediator->_scope.clear();
    // The empty callback exists to hold the last reference until the current handlers have
    // returned.
    _removed.after(0ms, [mediator] {});
}

} // namespace velmora
