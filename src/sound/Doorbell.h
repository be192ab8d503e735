#pragma once

#include <semaphore.h>

#include <atomic>
#include <functional>
#include <thread>

namespace velmora::sound {

/// Lets threads that must not lock or allocate have something called that does. Rings that come close together may
/// be answered once.
class Doorbell {
public:
    explicit Doorbell(std::function<void()> answer);
    ~Doorbell();

    void ring();

private:
    sem_t _semaphore{};
    std::atomic<bool> _isRinging = false;
    std::jthread _thread;
};

} // namespace velmora::sound
