#include "platform/device/Background.h"

#include <QObject>
#include <QThread>
#include <QThreadPool>

#include <stdexcept>

namespace velmora::detail {
namespace {

/// The threads of long work and the window thread's mailbox for their outcomes. It lasts to the end of the program,
/// and waits for the work still running before its mailbox goes, so that no outcome is posted to a dead object.
struct Background {
    Background() { threads.setMaxThreadCount(2); }
    ~Background() { threads.waitForDone(); }

    /// Made on the window thread, whose event loop delivers what is posted to it.
    QObject mailbox;
    QThreadPool threads;
};

Background& background()
{
    static Background shared;
    return shared;
}

} // namespace

void runInBackground(std::function<void()> job)
{
    Background& shared = background();
    if (QThread::currentThread() != shared.mailbox.thread())
        throw std::logic_error("Background work is started from the window thread");
    shared.threads.start(std::move(job));
}

void deliverToWindowThread(std::function<void()> delivery)
{
    QMetaObject::invokeMethod(&background().mailbox, std::move(delivery), Qt::QueuedConnection);
}

} // namespace velmora::detail
