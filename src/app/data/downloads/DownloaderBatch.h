#pragma once

#include "app/data/downloads/IDownloader.h"
#include "platform/core/Scope.h"

#include <QString>

namespace velmora {

/// Runs its children one at a time, by priority and then in the order of adding. For each event of its current child it
/// sends one about itself, and then passes on whatever comes from below.
class DownloaderBatch : public IDownloader {
public:
    explicit DownloaderBatch(QString name = {}) : name(std::move(name)) {}

    void addDownloader(std::shared_ptr<IDownloader> child);
    std::size_t numberOfFiles() const { return _children.size(); }
    bool isPaused() const { return _paused; }
    void setPriority(double priority) { _priority = priority; }

    double bytesTotal() const override { return sumOf(&IDownloader::bytesTotal); }
    double bytesLoaded() const override { return sumOf(&IDownloader::bytesLoaded); }
    DownloaderStatus status() const override { return _status; }
    double priority() const override { return _priority; }

    void resume() override;
    void pause() override;
    void cancel() override;

    /// For log lines.
    QString name;

private:
    double sumOf(double (IDownloader::*bytes)() const) const;
    IDownloader* nextChild() const;
    void hearChild(EventType<DownloaderEvent> type, const DownloaderEvent& event);
    void runNextChild(const Event* cause);

    std::vector<std::shared_ptr<IDownloader>> _children;
    IDownloader* _current = nullptr;
    bool _paused = true;
    double _priority = 10'000;
    DownloaderStatus _status = DownloaderStatus::QUEUED;
    Scope _scope;
};

} // namespace velmora
