#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

/// Hands out shared objects by type, and constructs objects by filling the references that their constructors take.
/// What it does not have it asks of its parent. It destroys what it made in reverse order, so that each object goes
/// before its dependencies.
class Injector {
public:
    explicit Injector(Injector* parent = nullptr);
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    /// One `T`, made on first request, answers every request for `Key`.
    template <typename Key, std::derived_from<Key> T = Key>
    void mapSingleton()
    {
        _mappings[keyOf<Key>()] = {.make = [this] { return std::shared_ptr<Key>(create<T>()); }};
    }

    /// `value` must outlive whatever is given it.
    template <typename Key>
    void mapValue(std::type_identity_t<Key>& value)
    {
        _mappings[keyOf<Key>()] = {.instance = const_cast<std::remove_const_t<Key>*>(&value)};
    }

    template <typename Key>
    void mapValue(std::unique_ptr<std::type_identity_t<Key>> value)
    {
        mapValue<Key>(*value);
        _owned.push_back(std::move(value));
    }

    /// Throws `std::logic_error` for a type that is not mapped or that depends on itself.
    template <typename Key>
    Key& get()
    {
        return *static_cast<Key*>(resolve(keyOf<Key>()));
    }

    /// Uses the constructor with the fewest parameters.
    template <typename T>
    std::unique_ptr<T> create()
    {
        return construct<T>();
    }

    /// The entries mapped here, the injector's own aside.
    std::size_t mappingCount() const { return _mappings.size() - 1; }

private:
    static constexpr std::size_t MAX_DEPENDENCIES = 20;

    struct Mapping {
        void* instance = nullptr;
        std::function<std::shared_ptr<void>()> make;
    };

    /// Turns into whichever reference a constructor of `Client` asks for, unless that would make it a copy constructor.
    template <typename Client>
    struct Dependency {
        Injector& injector;

        template <typename T>
        requires(!std::same_as<std::remove_const_t<T>, Client>) operator T&() const { return injector.get<T>(); }
    };

    /// By pointer, so that a forward declaration is enough.
    template <typename Key>
    static std::type_index keyOf()
    {
        return typeid(std::remove_const_t<Key>*);
    }

    template <typename T, typename... Dependencies>
    std::unique_ptr<T> construct()
    {
        static_assert(sizeof...(Dependencies) <= MAX_DEPENDENCIES, "No constructor takes references alone");
        if constexpr (std::constructible_from<T, Dependencies...>)
            return std::make_unique<T>(Dependencies{*this}...);
        else
            return construct<T, Dependencies..., Dependency<T>>();
    }

    void* resolve(std::type_index key);

    Injector* _parent;
    std::unordered_map<std::type_index, Mapping> _mappings;
    std::vector<std::shared_ptr<void>> _owned;
};

} // namespace velmora
