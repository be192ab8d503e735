#pragma once

#include "platform/framework/Injector.h"
#include "platform/framework/Mediator.h"
#include "platform/framework/View.h"

#include <typeindex>
#include <unordered_map>

namespace velmora {

/// Keeps a root view on display, and gives each mapped view beneath it one mediator for as long as it stays there.
/// Children get theirs before their parent. The root must outlive the map.
class MediatorMap {
public:
    MediatorMap(View& root, Injector& injector);
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;
    ~MediatorMap();

    /// Views of the class that are already on display get their mediators at once.
    template <std::derived_from<View> V, std::derived_from<Mediator> M>
    void mapView()
    {
        _makers[typeid(V)] = [](Injector& shared, View& view) -> std::unique_ptr<Mediator> {
            Injector injector(&shared);
            injector.mapValue<V>(static_cast<V&>(view));
            // The injector that a mediator asks for must outlast this call.
            injector.mapValue<Injector>(shared);
            return injector.create<M>();
        };
        createMediators(_root, typeid(V));
    }

    std::size_t mappingCount() const { return _makers.size(); }

private:
    friend class View;

    void createMediators(View& tree, std::type_index viewClass);
    void createMediator(View& view);
    void removeMediator(View& view);

    View& _root;
    Injector& _injector;
    std::unordered_map<std::type_index, std::unique_ptr<Mediator> (*)(Injector&, View&)> _makers;
    std::unordered_map<View*, std::unique_ptr<Mediator>> _mediators;
    Scope _removed;
};

} // namespace velmora
