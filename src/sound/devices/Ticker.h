#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora::sound {

/// A thread that calls `tick` again and again, with a pause in between, until it is destroyed.
class Ticker {
public:
    Ticker(std::chrono::milliseconds pause, std::function<void()> tick)
        : _thread([pause, tick = std::move(tick)](const std::stop_token& stop) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              std::condition_variable_any alarm;
              while (!alarm.wait_for(lock, stop, pause, [&] { return stop.stop_requested(); }))
                  tick();
          })
    {}

private:
    std::jthread _thread;
};

} // namespace velmora::sound
