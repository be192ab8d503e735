#pragma once

#include "platform/core/Background.h"

namespace velmora {

/// Puts `Background` work on a few threads kept for long work, whose outcomes come back in the window thread's event
/// loop. Start it from the window thread.
class WorkerThreads final : public Background {
private:
    void start(std::function<void()> work, std::function<void()> done) override;
};

} // namespace velmora
