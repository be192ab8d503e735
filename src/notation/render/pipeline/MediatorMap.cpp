/*
 * Keeps a tree of mediators in step with the views inside the context view. Views that join or
 * leave are heard of through the context view's events, and addMediators and removeMediators walk
 * the subtree concerned, stopping at a view without a mapping. Each mediator is shared by the map
 * and by its parent mediator, so both have to let go of it. Replacing the context view hands the
 * old mediators to a sliced release.
 */
#include "notation/render/pipeline/MediatorMap.h"

#include <algorithm>

namespace velmora::notation {

void MediatorMap::setContextView(std::shared_ptr<DisplayNode> view)
{
    _scope.clear();
    // Has to come before the new view is stored, as it finds the old root through _contextView.
    letGoOfMediators();
    _contextView = std::move(view);
    if (!_contextView)
        return;
    _scope.on(*_contextView, DisplayEvent::ADDED, [this](const DisplayEvent& event) { addMediators(*event.target); });
    _scope.on(*_contextView, DisplayEvent::REMOVED, [this](const DisplayEvent& event) {
        // A REMOVED event for the context view itself leaves its mediators in place.
        if (event.target != _contextView.get())
            removeMediators(*event.target);
    });
    // Covers the context view and what it already holds; the listener covers what joins later.
    addMediators(*_contextView);
}

void MediatorMap::letGoOfMediators()
{
    // With 40 entries the work takes three calls, of 16, 16 and 8; the last returns false, as
    // nothing is left.
    constexpr int PER_CALL = 16;
    using Mediators = decltype(_mediatorsByView);
    if (_mediatorsByView.empty())
        return;
    // The map's shares go first. Then the tree, of which the map holds only the root, goes from its last branches,
    // which are small: a system with its chord slices.
    const std::shared_ptr<Mediator> root = getMediatorForView(_contextView.get());
    // The empty map put in its place uses the same pool, so later mediators are still made there.
    _released.add([mediators = std::make_shared<Mediators>(std::exchange(_mediatorsByView, Mediators(&_memory)))] {
        for (int count = 0; count < PER_CALL && !mediators->empty(); ++count)
            mediators->erase(mediators->begin());
        return !mediators->empty();
    });
    if (root)
        _released.add([root] {
            for (int count = 0; count < PER_CALL && !root->children().empty(); ++count) {
                const std::shared_ptr<Mediator> last = root->children().back();
                root->removeChild(last);
            }
            return !root->children().empty();
        });
}

std::shared_ptr<Mediator> MediatorMap::getMediatorForView(const DisplayNode* view) const
{
    const auto found = _mediatorsByView.find(view);
    return found == _mediatorsByView.end() ? nullptr : found->second;
}

void MediatorMap::addMediators(DisplayNode& view)
{
    const auto mapping =
        std::ranges::find_if(_mappings, [&](const Mapping& known) { return *known.viewClass == typeid(view); });
    if (mapping == _mappings.end() || _mediatorsByView.contains(&view))
        return;

    // Entered before the children are visited, because each child looks up its parent's mediator
    // in the map.
    const auto mediator = _mediatorsByView[&view] = mapping->makeMediator(view);
    if (const auto parent = getMediatorForView(view.parent()))
        parent->addChildAfter(mediator, mediatorBefore(view));
    for (const auto& child : view.children())
        addMediators(*child);
}

const Mediator* MediatorMap::mediatorBefore(const DisplayNode& view) const
{
    const auto& siblings = view.parent()->children();
    auto sibling =
        std::ranges::find_if(siblings.rbegin(), siblings.rend(),
                             [&](const std::shared_ptr<DisplayNode>& child) { return child.get() == &view; });
    // The first increment steps off the view itself. If A, B and C are siblings and B has no
    // mediator, C gets A's. Null means that none comes before, and addChildAfter then puts the new
    // one first.
    while (sibling != siblings.rend() && ++sibling != siblings.rend())
        if (const auto mediator = getMediatorForView(sibling->get()))
            return mediator.get();
    return nullptr;
}

void MediatorMap::removeMediators(const DisplayNode& view)
{
    // The extracted entry keeps the mediator alive until the method returns, after the parent has
    // dropped its share.
    const auto entry = _mediatorsByView.extract(&view);
    if (!entry)
        return;
    if (const auto parent = getMediatorForView(view.parent()))
        parent->removeChild(entry.mapped());
    // The view's own entry is gone by now, so its children leave the map but stay in the detached
    // mediator's list.
    for (const auto& child : view.children())
        removeMediators(*child);
}

} // namespace velmora::notation
