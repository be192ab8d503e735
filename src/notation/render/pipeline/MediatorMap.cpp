#include "notation/render/pipeline/MediatorMap.h"

#include <algorithm>

namespace velmora::notation {

void MediatorMap::setContextView(std::shared_ptr<DisplayNode> view)
{
    _scope.clear();
    _mediatorsByView.clear();
    _contextView = std::move(view);
    if (!_contextView)
        return;
    _scope.on(*_contextView, DisplayEvent::ADDED, [this](const DisplayEvent& event) { addMediators(*event.target); });
    _scope.on(*_contextView, DisplayEvent::REMOVED, [this](const DisplayEvent& event) {
        if (event.target != _contextView.get())
            removeMediators(*event.target);
    });
    addMediators(*_contextView);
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
    while (sibling != siblings.rend() && ++sibling != siblings.rend())
        if (const auto mediator = getMediatorForView(sibling->get()))
            return mediator.get();
    return nullptr;
}

void MediatorMap::removeMediators(const DisplayNode& view)
{
    const auto entry = _mediatorsByView.extract(&view);
    if (!entry)
        return;
    if (const auto parent = getMediatorForView(view.parent()))
        parent->removeChild(entry.mapped());
    for (const auto& child : view.children())
        removeMediators(*child);
}

} // namespace velmora::notation
