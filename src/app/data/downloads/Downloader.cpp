/*
 * Brings one remote file onto the device, going on from what an earlier transfer left there. The
 * resume method measures that file and lets the DownloadCheck choose between starting over,
 * appending and accepting it. A transfer has its reply judged once, its chunks written as they
 * come and its end checked, and the attempt closes in complete, a restart or a reported fault.
 * Handlers and digest results hang on one scope, which closeStreams clears along with the transfer
 * and the open file, so that nothing of an old attempt reaches the next.
 */
#include "app/data/downloads/Downloader.h"

#include "app/data/downloads/IDownloadManager.h"
#include "app/data/log/VelmoraLogger.h"
#include "platform/io/Conversions.h"
#include "platform/io/Files.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace velmora {
namespace {

constexpr unsigned MAX_FAILED_CHECKS = 3;
constexpr int PARTIAL_CONTENT = 206;

QNetworkRequest requestFor(const QUrl& url, qint64 offset)
{
    QNetworkRequest request(url);
    // The length of a compressed reply says nothing of the file's.
    request.setRawHeader("Accept-Encoding", "identity");
    // An offset of 400 asks for "bytes=400-", the rest of the file after its first 400 bytes.
    if (offset > 0)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(offset) + '-');
    return request;
}

/// Where a reply to a range request begins in the file; none unless it says so plainly.
std::optional<qint64> rangeStartOf(const HttpTransfer& transfer)
{
    static const QRegularExpression RANGE(R"(^bytes (\d+)-\d+/(\d+|\*)$)");
    const QRegularExpressionMatch match = RANGE.match(QString::fromLatin1(transfer.header("Content-Range")).trimmed());
    if (transfer.status() != PARTIAL_CONTENT || !match.hasMatch())
        return std::nullopt;
    // From "bytes 400-999/1000" this takes 400. A number too long for qint64 gives 0, which
    // matches no resumed offset, so such a reply is not appended.
    return match.captured(1).toLongLong();
}

qint64 sizeOnDevice(const QString& file)
{
    const QFileInfo info(file);
    return info.exists() ? info.size() : -1;
}

} // namespace

Downloader::Downloader(IDownloadManager& downloadManager, QString remoteUrl, std::optional<QString> file, double size,
                       unsigned priority, QString md5Hash)
    : _downloadManager(downloadManager), _remoteUrl(std::move(remoteUrl)), _file(std::move(file)), _priority(priority),
      _check(size, md5Hash), _bytesTotal(static_cast<double>(_check.declaredBytes().value_or(0))),
      _output(_file.value_or(""))
{}

void Downloader::resume()
{
    closeStreams();
    if (!_file)
        return fault({InstallFault::DAMAGED, "No place on the device for " + _remoteUrl});
    const qint64 onDevice = sizeOnDevice(*_file);
    switch (_check.judge(onDevice)) {
    case DownloadCheck::Leftover::NONE:
    case DownloadCheck::Leftover::DISCARD:
        return startTransfer();
    case DownloadCheck::Leftover::PART:
        return startTransfer(onDevice);
    case DownloadCheck::Leftover::COMPLETE:
        // Equal length proves little, so a given digest is computed before the file is taken; a
        // mismatch fetches it again from the start.
        if (!_check.hasDigest())
            return acceptExistingFile();
        return withDigest(
            [this](const QString& digest) { _check.digestMatches(digest) ? acceptExistingFile() : startTransfer(); });
    }
}

// Callers check hasDigest first. A hash that fails still reaches the handler, with a value that
// matches no digest, so it counts as a mismatch and the download does not hang.
void Downloader::withDigest(std::function<void(const QString&)> handler)
{
    _scope.then(_downloadManager.getMD5(*_file), handler, [handler] { handler({}); });
}

void Downloader::acceptExistingFile()
{
    // A listener may release the last owner during the first report; this keeps the object alive
    // for the calls that follow.
    const auto self = shared_from_this();
    _status = DownloaderStatus::COMPLETE;
    _lastFault.reset();
    // Taken from the device, because without a declared size the constructor left the total at 0.
    // The lower bound covers a file that has vanished meanwhile, which reads as -1.
    _bytesTotal = _bytesLoaded = static_cast<double>(std::max<qint64>(sizeOnDevice(*_file), 0));
    report(DownloaderEvent::DOWNLOAD_PROGRESS);
    complete();
}

void Downloader::startTransfer(qint64 offset)
{
    closeStreams();
    if (!isHttpAddress(_remoteUrl))
        return fault({InstallFault::DAMAGED, "Not an HTTP address: " + _remoteUrl}, true);
    if (!isSafeToWrite(*_file))
        return fault({InstallFault::DEVICE, *_file + ": It leads out of its folder through a link"}, true);
    _status = DownloaderStatus::DOWNLOADING;
    _lastFault.reset();
    _offset = offset;
    _bytesLoaded = static_cast<double>(offset);
    _replyAccepted = false;
    if (offset == 0) {
        removeFile(*_file);
        createParentFolders(*_file);
    }
    // Append keeps the bytes that a resumed transfer builds on. Unbuffered writes go straight to
    // the file, so a failed one shows in receive.
    if (!_output.open(offset > 0 ? QFile::Append | QFile::Unbuffered
                                 : QFile::WriteOnly | QFile::Truncate | QFile::Unbuffered))
        return faultOnFile();

    _transfer = std::make_unique<HttpTransfer>(requestFor(_remoteUrl, offset));
    _scope.on(*_transfer, TransferEvent::PROGRESS, [this](const TransferEvent& event) { receive(event); });
    _scope.on(*_transfer, TransferEvent::COMPLETE, [this](const TransferEvent& event) { finishTransfer(event); });
    _scope.on(*_transfer, TransferEvent::FAILED, [this](const TransferEvent& event) {
        const TransferError& error = *event.error;
        fault({error.isTimeout ? InstallFault::STALLED : InstallFault::CONNECTION, toQString(error.what())},
              error.isSecurityError);
    });
    report(DownloaderEvent::DOWNLOAD_START);
}

bool Downloader::acceptReply(const TransferEvent& event)
{
    // The first event of a transfer judges the reply and later ones pass straight through.
    // finishTransfer asks too, since a reply without a body may end with no progress event.
    if (std::exchange(_replyAccepted, true))
        return true;
    if (_offset > 0 && rangeStartOf(*_transfer) != _offset) {
        // The whole file, then, or else something we cannot build on: start afresh.
        if (_transfer->status() != 200) {
            // This cannot loop: the new request has offset 0 and skips this branch.
            startTransfer();
            return false;
        }
        // Status 200 means that the range was ignored and the whole file is coming, so the same
        // transfer is kept and written from byte 0.
        _offset = 0;
        _bytesLoaded = 0;
        if (!_output.resize(0)) {
            faultOnFile();
            return false;
        }
    }
    if (!_transfer->hasSuccessStatus()) {
        fault({InstallFault::SERVER_ERROR, _transfer->statusText()});
        return false;
    }

    // A ranged reply counts only what is left: 600 bytes after an offset of 400 make 1000,
    // comparable with the declared size.
    const double announced = event.bytesTotal > 0 ? event.bytesTotal + static_cast<double>(_offset) : 0;
    if (announced > 0 && announced != _bytesTotal)
        VelmoraLogger::log(QString("%1 was expected to have %2 bytes, but has %3")
                               .arg(QFileInfo(*_file).fileName(), numberString(_bytesTotal), numberString(announced)));
    try {
        _check.checkAnnounced(announced);
    } catch (const DownloadFault& refusal) {
        fault(refusal);
        return false;
    }
    if (announced > 0)
        _bytesTotal = announced;
    return true;
}

void Downloader::receive(const TransferEvent& event)
{
    if (!acceptReply(event))
        return;
    try {
        _check.checkMore(static_cast<qint64>(_bytesLoaded), event.bytes.size());
    } catch (const DownloadFault& refusal) {
        return fault(refusal);
    }
    if (_output.write(event.bytes) != event.bytes.size())
        return faultOnFile();
    _bytesLoaded += static_cast<double>(event.bytes.size());
    report(DownloaderEvent::DOWNLOAD_PROGRESS, &event);
}

void Downloader::finishTransfer(const TransferEvent& event)
{
    if (!acceptReply(event))
        return;
    // Closing comes first: it can raise a write error of its own, and the digest has to be read
    // from a finished file.
    closeStreams();
    if (_output.error() != QFile::NoError)
        return faultOnFile();
    try {
        _check.checkEnd(static_cast<qint64>(_bytesLoaded), event.bytesTotal > 0);
    } catch (const DownloadFault& refusal) {
        return fault(refusal);
    }
    if (!_check.hasDigest())
        return complete(&event);
    withDigest([this](const QString& digest) { _check.digestMatches(digest) ? complete() : rejectDigest(digest); });
}

void Downloader::rejectDigest(const QString& digest)
{
    const QString facts = QString(" on completed file download (file='%1',downloadedMD5='%2',serverMD5='%3')")
                              .arg(*_file, digest, _check.md5());
    VelmoraLogger::log("MD5 Check failed" + facts, LogLevel::WARN);
    if (++_failedChecks < MAX_FAILED_CHECKS)
        return startTransfer();
    VelmoraLogger::log("Download aborted, MD5 Check failed 3 times" + facts, LogLevel::ERROR);
    _lastFault = InstallFault::DAMAGED;
    report(DownloaderEvent::DOWNLOAD_FAULT, nullptr, std::runtime_error("MD5 Check failed too many times"));
}

void Downloader::complete(const Event* cause)
{
    _status = DownloaderStatus::COMPLETE;
    report(DownloaderEvent::DOWNLOAD_COMPLETE, cause);
}

// Ends the attempt but leaves the received bytes on the device, where the next resume can build on
// them.
void Downloader::fault(const DownloadFault& error, bool isSecurityError)
{
    // Listeners told below may release this downloader, yet its members are read again for the
    // log.
    const auto self = shared_from_this();
    closeStreams();
    // Set before the reports, because DownloadManager::onFault reads lastFault while handling
    // them.
    _lastFault = error.kind;
    const TransferEvent notice{{TransferEvent::FAILED.text, &typeid(TransferEvent)},
                               {},
                               _bytesLoaded,
                               _bytesTotal,
                               TransferError(toQString(error.what()), isSecurityError)};
    dispatch(notice);
    report(DownloaderEvent::DOWNLOAD_FAULT, &notice);
    VelmoraLogger::log((isSecurityError ? "Download security error: " : "Download input/output error: ") +
                           toQString(error.what()) + " (" + _remoteUrl + ')',
                       LogLevel::WARN);
}

void Downloader::faultOnFile()
{
    fault({InstallFault::DEVICE, _output.fileName() + ": " + _output.errorString()});
}

void Downloader::closeStreams()
{
    // This also drops a digest still being computed, whose late answer would otherwise settle a
    // newer attempt.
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
