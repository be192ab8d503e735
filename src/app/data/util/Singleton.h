#pragma once

#include <memory>

namespace velmora {

/// For the few objects that records reach without being handed them. `T` befriends this and hides its constructor.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance()
    {
        if (!_instance)
            _instance.reset(new T);
        return *_instance;
    }

    /// The next use makes a new one, as after a restart.
    static void discardInstance() { _instance.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

} // namespace velmora
