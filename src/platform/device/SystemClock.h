#pragma once

#include "platform/core/Clock.h"

#include <QTimer>

namespace velmora {

/// Real time, with timers run by Qt's event loop. Setting the computer's clock does not disturb it.
class SystemClock final : public Clock {
public:
    SystemClock();

    double now() const override;

private:
    void scheduleChanged() override;

    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    const Millis _epochAtStart = std::chrono::system_clock::now().time_since_epoch();
    QTimer _wakeUp;
};

} // namespace velmora
