#pragma once

#include <readerwriterqueue/readerwriterqueue.h>

#include <atomic>
#include <memory>

namespace velmora::sound {

/// Passes the latest of a series of values to the audio thread, which neither allocates nor frees any of them.
template <typename T>
class Handover {
public:
    ~Handover() { delete _offered.load(); }

    /// One thread at a time. Also destroys the values that the audio thread is done with.
    void offer(T value)
    {
        while (_retired.pop()) {
        }
        delete _offered.exchange(new T(std::move(value)));
    }

    /// Audio thread. Until the first offer this is a default `T`.
    T& current()
    {
        if (T* offered = _offered.exchange(nullptr)) {
            _retired.try_enqueue(std::move(_current));
            _current.reset(offered);
        }
        return *_current;
    }

private:
    /// Between two offers the audio thread can take the earlier one and the one before it.
    static constexpr std::size_t MOST_RETIRED = 2;

    std::atomic<T*> _offered = nullptr;
    std::unique_ptr<T> _current = std::make_unique<T>();
    moodycamel::ReaderWriterQueue<std::unique_ptr<T>> _retired{MOST_RETIRED};
};

} // namespace velmora::sound
