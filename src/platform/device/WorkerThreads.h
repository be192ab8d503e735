#pragma once

#include "platform/core/Background.h"

#include <QObject>
#include <QThreadPool>

namespace velmora {

/// Does background work on threads of its own and hands each outcome to Qt's event loop on the UI thread. Work that is
/// under way when it is destroyed is waited for, and its outcome is dropped.
class WorkerThreads final : public Background {
public:
    explicit WorkerThreads(int threads = 2);
    ~WorkerThreads() override;

private:
    void start(std::function<void()> work, std::function<void()> done) override;

    /// Lives on the UI thread, where its queued calls run.
    QObject _mailbox;
    QThreadPool _pool;
};

} // namespace velmora
