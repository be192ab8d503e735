#include "platform/device/WorkerThreads.h"

#include "platform/core/Guard.h"

namespace velmora {

WorkerThreads::WorkerThreads(int threads)
{
    _pool.setMaxThreadCount(threads);
}

WorkerThreads::~WorkerThreads()
{
    // Before the mailbox goes, which takes the outcomes not yet delivered with it.
    _pool.waitForDone();
}

void WorkerThreads::start(std::function<void()> work, std::function<void()> done)
{
    _pool.start([this, work = std::move(work), done = std::move(done)]() mutable {
        work();
        QMetaObject::invokeMethod(
            &_mailbox, [done = std::move(done)] { guarded("background work", done); }, Qt::QueuedConnection);
    });
}

} // namespace velmora
