/*
 * Looks a type up in this injector, then up the chain of parents, and makes a mapped singleton on
 * its first request.
 */
#include "platform/framework/Injector.h"

#include <stdexcept>
#include <string>

namespace velmora {

Injector::Injector(Injector* parent) : _parent(parent)
{
    mapValue<Injector>(*this);
}

Injector::~Injector()
{
    // Popped one by one because a vector does not promise the order in which it destroys its
    // elements.
    while (!_owned.empty())
        _owned.pop_back();
}

void* Injector::resolve(std::type_index key)
{
    const auto entry = _mappings.find(key);
    if (entry == _mappings.end()) {
        if (!_parent)
            throw std::logic_error(std::string("Nothing is mapped for ") + key.name());
        return _parent->resolve(key);
    }

    Mapping& mapping = entry->second;
    if (mapping.instance)
        return mapping.instance;
    if (!mapping.make)
        throw std::logic_error(std::string("Circular dependency on ") + key.name());

    // The maker is taken out while it runs, which is how a cycle shows.
    auto make = std::exchange(mapping.make, nullptr);
    try {
        std::shared_ptr<void> made = make();
        mapping.instance = made.get();
        // Dependencies made here during make() are already in the list, so this object comes after
        // them.
        _owned.push_back(std::move(made));
    } catch (...) {
        // Put back so that a later request can try again.
        mapping.make = std::move(make);
        throw;
    }
    return mapping.instance;
}

} // namespace velmora
