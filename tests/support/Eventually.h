#pragma once

#include "platform/core/Promise.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace velmora {

/// Runs the event loop until `condition` holds, and tells whether it did. The limit only ends a test that would hang:
/// a busy machine can take minutes where an idle one takes seconds, and a test that ctest stops at its own limit of
/// five minutes would not say what it waited for.
inline bool eventually(const std::function<bool()>& condition)
{
    const QDeadlineTimer limit(std::chrono::minutes(4));
    // Another thread or process can make the condition hold without sending an event.
    QTimer wakeUp;
    wakeUp.start(10);
    while (true) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

/// Throws what the promise was rejected with.
template <typename T>
T awaited(const Promise<T>& promise)
{
    if (!eventually([&] { return !promise.isPending(); }))
        throw std::runtime_error("The promise was never settled");
    if (promise.failure())
        promise.failure()->rethrow();
    return *promise.value();
}

} // namespace velmora
