#pragma once

#include "platform/core/Background.h"

namespace velmora {

/// Puts `Background` work on the threads of `inBackground`, whose outcomes come back in the window thread's event
/// loop.
class WorkerThreads final : public Background {
private:
    void start(std::function<void()> work, std::function<void()> done) override;
};

} // namespace velmora
