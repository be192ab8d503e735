#pragma once

#include <memory>
#include <memory_resource>
#include <type_traits>
#include <vector>

namespace velmora::notation {

/// Owns objects of any type at stable addresses until it goes itself, and then destroys them last to first.
class NodeArena {
public:
    NodeArena() = default;
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;

    ~NodeArena()
    {
        for (auto cleanup = _cleanups.rbegin(); cleanup != _cleanups.rend(); ++cleanup)
            cleanup->destroy(cleanup->node);
    }

    template <typename T, typename... Arguments>
    T* make(Arguments&&... arguments)
    {
        void* place = _memory.allocate(sizeof(T), alignof(T));
        if constexpr (std::is_trivially_destructible_v<T>) {
            return new (place) T(std::forward<Arguments>(arguments)...);
        } else {
            // The record comes first, so that a node once made is always destroyed.
            const std::size_t slot = _cleanups.size();
            _cleanups.push_back({nullptr, [](void* dying) { static_cast<T*>(dying)->~T(); }});
            try {
                T* node = new (place) T(std::forward<Arguments>(arguments)...);
                _cleanups[slot].node = node;
                return node;
            } catch (...) {
                _cleanups.erase(_cleanups.begin() + static_cast<std::ptrdiff_t>(slot));
                throw;
            }
        }
    }

private:
    struct Cleanup {
        void* node;
        void (*destroy)(void*);
    };

    std::pmr::monotonic_buffer_resource _memory;
    /// Kept apart from the nodes, so that the nodes lie close together for the passes that read them.
    std::vector<Cleanup> _cleanups;
};

} // namespace velmora::notation
