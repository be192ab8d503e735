#include "platform/device/WorkerThreads.h"

#include "platform/core/Guard.h"

#include <QObject>
#include <QThread>
#include <QThreadPool>

namespace velmora {
namespace {

/// The threads of long work and the window thread's mailbox for their outcomes. It lasts to the end of the program,
/// and waits for the work still running before its mailbox goes, so that no outcome is posted to a dead object.
struct Threads {
    Threads() { pool.setMaxThreadCount(2); }
    ~Threads() { pool.waitForDone(); }

    /// Made on the window thread, whose event loop delivers what is posted to it.
    QObject mailbox;
    QThreadPool pool;
};

Threads& threads()
{
    static Threads shared;
    return shared;
}

} // namespace

void WorkerThreads::start(std::function<void()> work, std::function<void()> done)
{
    Threads& shared = threads();
    if (QThread::currentThread() != shared.mailbox.thread())
        throw std::logic_error("Background work must be started from the window thread");
    shared.pool.start([work = std::move(work), done = std::move(done)]() mutable {
        work();
        // Dropped if the program ends first.
        QMetaObject::invokeMethod(
            &threads().mailbox, [done = std::move(done)] { guarded("background work", done); }, Qt::QueuedConnection);
    });
}

} // namespace velmora
