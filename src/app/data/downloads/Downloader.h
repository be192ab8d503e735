#pragma once

#include "app/data/downloads/DownloadCheck.h"
#include "app/data/downloads/IDownloader.h"
#include "platform/core/Scope.h"
#include "platform/net/HttpTransfer.h"

#include <QFile>

namespace velmora {

class IDownloadManager;

/// Fetches one file. What an earlier transfer left of it is continued where the server allows, and what is whole
/// already is not fetched again. After a fault it waits to be resumed.
class Downloader final : public IDownloader {
public:
    /// With an `md5Hash`, a file that matches is not fetched again, and one that does not is fetched up to three times.
    Downloader(IDownloadManager& downloadManager, QString remoteUrl, std::optional<QString> file, double size = 0,
               unsigned priority = 0, QString md5Hash = {});

    const QString& remoteUrl() const { return _remoteUrl; }
    const std::optional<QString>& file() const { return _file; }
    unsigned numTimesCompletedAndFailedMD5Check() const { return _failedChecks; }
    /// Why the last transfer stopped, until the next one starts.
    const std::optional<InstallFault>& lastFault() const { return _lastFault; }

    /// The size declared, until a transfer of a file without one reports its size.
    double bytesTotal() const override { return _bytesTotal; }
    /// Of the file as it stands on the device.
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
    /// Asks for the file from byte `offset` on, which the file on the device already holds.
    void startTransfer(qint64 offset = 0);
    /// Once per transfer, when its reply begins; false if that ended the transfer.
    bool acceptReply(const TransferEvent& event);
    void receive(const TransferEvent& event);
    void finishTransfer(const TransferEvent& event);
    void rejectDigest(const QString& digest);
    void complete(const Event* cause = nullptr);
    void fault(const DownloadFault& error, bool isSecurityError = false);
    void faultOnFile();
    void closeStreams();

    IDownloadManager& _downloadManager;
    const QString _remoteUrl;
    const std::optional<QString> _file;
    const unsigned _priority;
    const DownloadCheck _check;
    double _bytesTotal = 0;
    double _bytesLoaded = 0;
    unsigned _failedChecks = 0;
    DownloaderStatus _status = DownloaderStatus::QUEUED;
    std::optional<InstallFault> _lastFault;
    QFile _output;
    std::unique_ptr<HttpTransfer> _transfer;
    /// Where the current transfer began in the file.
    qint64 _offset = 0;
    bool _replyAccepted = false;
    /// Whatever the current attempt waits for.
    Scope _scope;
};

} // namespace velmora
