#pragma once

#include "notation/render/pipeline/Mediator.h"
#include "platform/core/Scope.h"
#include "platform/core/SlicedRelease.h"
#include "platform/display/DisplayNode.h"

#include <memory_resource>
#include <unordered_map>

namespace velmora::notation {

class EngravoLocator;
class IGlyphLib;

/// Gives a view its mediator for as long as it lies inside the context view.
class MediatorMap {
public:
    MediatorMap(EngravoLocator& locator, IGlyphLib& glyphLib) : _locator(locator), _glyphLib(glyphLib) {}

    /// For views of exactly the class `View`. What lies inside a view that is not mapped is not looked at.
    template <typename View, typename ViewMediator>
    void mapView()
    {
        _mappings.push_back({&typeid(View), [this](DisplayNode& view) -> std::shared_ptr<Mediator> {
                                 return std::allocate_shared<ViewMediator>(
                                     std::pmr::polymorphic_allocator<>(&_memory),
                                     std::static_pointer_cast<View>(view.shared_from_this()), _locator, _glyphLib);
                             }});
    }

    /// The mediators of the last context view are let go of in slices between frames: a long score has one for each
    /// of its systems and chord slices.
    void setContextView(std::shared_ptr<DisplayNode> view);
    /// The mediator must not outlive the map.
    std::shared_ptr<Mediator> getMediatorForView(const DisplayNode* view) const;

private:
    struct Mapping {
        const std::type_info* viewClass;
        std::function<std::shared_ptr<Mediator>(DisplayNode&)> makeMediator;
    };

    void addMediators(DisplayNode& view);
    /// The mediator of the nearest view before `view` in its parent that has one: a view may join its parent anywhere.
    const Mediator* mediatorBefore(const DisplayNode& view) const;
    void removeMediators(const DisplayNode& view);
    void letGoOfMediators();

    EngravoLocator& _locator;
    IGlyphLib& _glyphLib;
    std::vector<Mapping> _mappings;
    std::shared_ptr<DisplayNode> _contextView;
    /// Mediators go when a render ends, while the views stay: in the common heap each would leave a hole between them.
    std::pmr::unsynchronized_pool_resource _memory;
    std::pmr::unordered_map<const DisplayNode*, std::shared_ptr<Mediator>> _mediatorsByView{&_memory};
    /// Of the mediators of earlier context views, which are made in `_memory`.
    SlicedRelease _released;
    Scope _scope;
};

} // namespace velmora::notation
