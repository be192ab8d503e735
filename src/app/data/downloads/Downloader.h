#pragma once

#include "app/data/downloads/IDownloader.h"
#include "platform/core/Scope.h"
#include "platform/net/HttpTransfer.h"

#include <QFile>

namespace velmora {

class IDownloadManager;

/// Fetches one file, always from its first byte. After a fault it waits to be resumed.
class Downloader final : public IDownloader {
public:
    /// With an `md5Hash`, a file that matches is not fetched again, and one that does not is fetched up to three times.
    Downloader(IDownloadManager& downloadManager, QString remoteUrl, std::optional<QString> file, double size = 0,
               unsigned priority = 0, QString md5Hash = {});

    const QString& remoteUrl() const { return _remoteUrl; }
    const std::optional<QString>& file() const { return _file; }
    unsigned numTimesCompletedAndFailedMD5Check() const { return _failedChecks; }

    /// The size given, until the transfer reports one.
    double bytesTotal() const override { return _bytesTotal; }
    /// What is not a finite positive number counts as 0.
    void setBytesTotal(double bytes) { _bytesTotal = std::isfinite(bytes) && bytes > 0 ? bytes : 0; }
    double bytesLoaded() const override { return _bytesLoaded; }
    DownloaderStatus status() const override { return _status; }
    double priority() const override { return _priority; }

    void resume() override;
    void pause() override { closeStreams(); }
    void cancel() override { closeStreams(); }

private:
    /// Hands `handler` the file's digest, or an empty text if there is none to be had.
    void withDigest(std::function<void(const QString&)> handler);
    void acceptExistingFile();
    void startTransfer();
    void receive(const TransferEvent& event);
    void finishTransfer(const TransferEvent& event);
    void rejectDigest(const QString& digest);
    void complete(const Event* cause = nullptr);
    void fault(const TransferError& error);
    void faultOnFile() { fault(TransferError(_output.fileName() + ": " + _output.errorString())); }
    void closeStreams();

    IDownloadManager& _downloadManager;
    const QString _remoteUrl;
    const std::optional<QString> _file;
    const unsigned _priority;
    const QString _md5Hash;
    double _bytesTotal = 0;
    double _bytesLoaded = 0;
    unsigned _failedChecks = 0;
    DownloaderStatus _status = DownloaderStatus::QUEUED;
    QFile _output;
    std::unique_ptr<HttpTransfer> _transfer;
    /// Whatever the current attempt waits for.
    Scope _scope;
};

} // namespace velmora
