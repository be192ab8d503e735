#include "app/data/downloads/Downloader.h"

#include "app/data/downloads/IDownloadManager.h"
#include "app/data/log/VelmoraLogger.h"
#include "platform/io/Conversions.h"
#include "platform/io/Files.h"

#include <QFileInfo>

namespace velmora {
namespace {

constexpr unsigned MAX_FAILED_CHECKS = 3;

QNetworkRequest requestFor(const QUrl& url)
{
    QNetworkRequest request(url);
    // The length of a compressed reply says nothing of the file's.
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

} // namespace

Downloader::Downloader(IDownloadManager& downloadManager, QString remoteUrl, std::optional<QString> file, double size,
                       unsigned priority, QString md5Hash)
    : _downloadManager(downloadManager), _remoteUrl(std::move(remoteUrl)), _file(std::move(file)), _priority(priority),
      _md5Hash(std::move(md5Hash)), _output(_file.value_or(""))
{
    setBytesTotal(size);
}

void Downloader::resume()
{
    closeStreams();
    if (!_file)
        return fault(TransferError("No place on the device for " + _remoteUrl));
    if (_md5Hash.isEmpty() || !_output.exists())
        return startTransfer();
    withDigest([this](const QString& digest) { digest == _md5Hash ? acceptExistingFile() : startTransfer(); });
}

void Downloader::withDigest(std::function<void(const QString&)> handler)
{
    _scope.then(_downloadManager.getMD5(*_file), handler, [handler] { handler({}); });
}

void Downloader::acceptExistingFile()
{
    const auto self = shared_from_this();
    _status = DownloaderStatus::COMPLETE;
    _bytesLoaded = _bytesTotal;
    report(DownloaderEvent::DOWNLOAD_PROGRESS);
    complete();
}

void Downloader::startTransfer()
{
    if (!isHttpAddress(_remoteUrl))
        return fault(TransferError("Not an HTTP address: " + _remoteUrl, true));
    if (!isSafeToWrite(*_file))
        return fault(TransferError(*_file + ": It leads out of its folder through a link", true));
    _status = DownloaderStatus::DOWNLOADING;
    _bytesLoaded = 0;
    removeFile(*_file);
    createParentFolders(*_file);
    if (!_output.open(QFile::WriteOnly | QFile::Truncate | QFile::Unbuffered))
        return faultOnFile();

    _transfer = std::make_unique<HttpTransfer>(requestFor(_remoteUrl));
    _scope.on(*_transfer, TransferEvent::PROGRESS, [this](const TransferEvent& event) { receive(event); });
    _scope.on(*_transfer, TransferEvent::COMPLETE, [this](const TransferEvent& event) { finishTransfer(event); });
    _scope.on(*_transfer, TransferEvent::FAILED, [this](const TransferEvent& event) { fault(*event.error); });
    report(DownloaderEvent::DOWNLOAD_START);
}

void Downloader::receive(const TransferEvent& event)
{
    if (!_transfer->hasSuccessStatus())
        return fault(TransferError(_transfer->statusText()));
    if (event.bytesTotal > 0 && event.bytesTotal != _bytesTotal) {
        VelmoraLogger::log(
            QString("%1 was expected to have %2 bytes, but has %3")
                .arg(QFileInfo(*_file).fileName(), numberString(_bytesTotal), numberString(event.bytesTotal)));
        _bytesTotal = event.bytesTotal;
    }
    if (_output.write(event.bytes) != event.bytes.size())
        return faultOnFile();
    _bytesLoaded = event.bytesLoaded;
    report(DownloaderEvent::DOWNLOAD_PROGRESS, &event);
}

void Downloader::finishTransfer(const TransferEvent& event)
{
    if (!_transfer->hasSuccessStatus())
        return fault(TransferError(_transfer->statusText()));
    // Where the server announced no length, the size we were given is the only way to tell.
    if (_bytesLoaded < _bytesTotal && event.bytesTotal == 0)
        return fault(TransferError("The reply was broken off"));
    closeStreams();
    if (_output.error() != QFile::NoError)
        return faultOnFile();
    if (_md5Hash.isEmpty())
        return complete(&event);
    withDigest([this](const QString& digest) { digest == _md5Hash ? complete() : rejectDigest(digest); });
}

void Downloader::rejectDigest(const QString& digest)
{
    const QString facts = QString(" on completed file download (file='%1',downloadedMD5='%2',serverMD5='%3')")
                              .arg(*_file, digest, _md5Hash);
    VelmoraLogger::log("MD5 Check failed" + facts, LogLevel::WARN);
    if (++_failedChecks < MAX_FAILED_CHECKS)
        return startTransfer();
    VelmoraLogger::log("Download aborted, MD5 Check failed 3 times" + facts, LogLevel::ERROR);
    report(DownloaderEvent::DOWNLOAD_FAULT, nullptr, std::runtime_error("MD5 Check failed too many times"));
}

void Downloader::complete(const Event* cause)
{
    _status = DownloaderStatus::COMPLETE;
    report(DownloaderEvent::DOWNLOAD_COMPLETE, cause);
}

void Downloader::fault(const TransferError& error)
{
    const auto self = shared_from_this();
    closeStreams();
    const TransferEvent notice{
        {TransferEvent::FAILED.text, &typeid(TransferEvent)}, {}, _bytesLoaded, _bytesTotal, error};
    dispatch(notice);
    report(DownloaderEvent::DOWNLOAD_FAULT, &notice);
    VelmoraLogger::log((error.isSecurityError ? "Download security error: " : "Download input/output error: ") +
                           toQString(error.what()),
                       LogLevel::WARN);
}

void Downloader::closeStreams()
{
    _scope.clear();
    if (_transfer) {
        VelmoraLogger::log("Closing URL Stream: " + _remoteUrl, LogLevel::DEBUG);
        _transfer.reset();
    }
    if (_output.isOpen()) {
        VelmoraLogger::log("Closing File Stream: " + *_file, LogLevel::DEBUG);
        _output.close();
    }
}

} // namespace velmora
