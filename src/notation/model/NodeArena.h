#pragma once

#include <memory>
#include <memory_resource>
#include <type_traits>

namespace velmora::notation {

/// Owns objects of any type at stable addresses until it goes itself.
class NodeArena {
public:
    NodeArena() = default;
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;

    ~NodeArena()
    {
        for (const Cleanup* cleanup = _lastCleanup; cleanup; cleanup = cleanup->previous)
            cleanup->destroy(cleanup->node);
    }

    template <typename T, typename... Arguments>
    T* make(Arguments&&... arguments)
    {
        T* node = new (_memory.allocate(sizeof(T), alignof(T))) T(std::forward<Arguments>(arguments)...);
        if constexpr (!std::is_trivially_destructible_v<T>)
            _lastCleanup =
                make<Cleanup>(Cleanup{node, [](void* dying) { static_cast<T*>(dying)->~T(); }, _lastCleanup});
        return node;
    }

private:
    struct Cleanup {
        void* node;
        void (*destroy)(void*);
        const Cleanup* previous;
    };

    std::pmr::monotonic_buffer_resource _memory;
    const Cleanup* _lastCleanup = nullptr;
};

} // namespace velmora::notation
