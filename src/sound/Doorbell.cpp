/*
 * Each ring that finds none pending posts a semaphore, on which a thread waits to call the
 * handler.
 */
#include "sound/Doorbell.h"

namespace velmora::sound {

Doorbell::Doorbell(std::function<void()> answer)
{
    sem_init(&_semaphore, 0, 0);
    _thread = std::jthread([this, answer = std::move(answer)](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            sem_wait(&_semaphore);
            // Cleared before the call, so that a ring during the answer posts again.
            if (_isRinging.exchange(false))
                answer();
        }
    });
}

Doorbell::~Doorbell()
{
    _thread.request_stop();
    sem_post(&_semaphore);
    _thread.join();
    sem_destroy(&_semaphore);
}

void Doorbell::ring()
{
    if (!_isRinging.exchange(true))
        sem_post(&_semaphore);
}

} // namespace velmora::sound
