#include "platform/device/WorkerThreads.h"

#include "platform/core/Guard.h"
#include "platform/device/Background.h"

namespace velmora {

void WorkerThreads::start(std::function<void()> work, std::function<void()> done)
{
    detail::runInBackground([work = std::move(work), done = std::move(done)]() mutable {
        work();
        detail::deliverToWindowThread([done = std::move(done)] { guarded("background work", done); });
    });
}

} // namespace velmora
