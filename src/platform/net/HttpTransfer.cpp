/*
 * Runs one request and reports its bytes as they come, then either completion or failure. The
 * reply's signals arrive as queued calls bound to `_receiver`. Destroying that object in `stop`
 * drops the calls still waiting, so nothing is heard from the reply afterwards. Bytes received and
 * upload progress both restart the timeout.
 */
#include "platform/net/HttpTransfer.h"

#include "platform/core/Guard.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace velmora {
namespace {

constexpr qint64 READ_BUFFER_BYTES = 2 << 20;
constexpr int FIRST_ERROR_STATUS = 400;

/// One for the application, so that transfers share its thread and its open connections.
QNetworkAccessManager& network()
{
    // Goes null when the application takes the manager down with it, so a later call makes a new
    // one.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

} // namespace

bool isHttpAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool isConfidentialAddress(const QUrl& url)
{
    // `QHostAddress` parses only literal addresses and looks up no names, so among names only
    // "localhost" may go without HTTPS.
    return isHttpAddress(url) &&
           (url.scheme() == "https" || url.host() == "localhost" || QHostAddress(url.host()).isLoopback());
}

HttpTransfer::HttpTransfer(const QNetworkRequest& request, const QByteArray& method, const QByteArray& body)
{
    // `body` is not sent with GET or HEAD.
    if (method == "GET")
        _reply = network().get(request);
    else if (method == "HEAD")
        _reply = network().head(request);
    else
        _reply = network().sendCustomRequest(request, method, body);
    watch();
}

HttpTransfer::HttpTransfer(const QNetworkRequest& request, std::unique_ptr<QHttpMultiPart> body)
    : _reply(network().post(request, body.get()))
{
    // The reply reads from the multipart body while sending, so it takes over the ownership and
    // they go together.
    body.release()->setParent(_reply);
    watch();
}

HttpTransfer::~HttpTransfer()
{
    stop();
    _reply->deleteLater();
}

int HttpTransfer::status() const
{
    // 0 while no status has been received.
    return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString HttpTransfer::statusText() const
{
    const QString reason = _reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // Gives "HTTP 404 Not Found", or "HTTP 404" when the server sends no reason, as in HTTP/2.
    return ("HTTP " + QString::number(status()) + ' ' + reason).trimmed();
}

QByteArray HttpTransfer::header(const QByteArray& name) const
{
    return _reply->rawHeader(name);
}

void HttpTransfer::watch()
{
    // Once the buffer is full, Qt stops reading from the connection, so a slow listener does not
    // let the reply pile up in memory.
    _reply->setReadBufferSize(READ_BUFFER_BYTES);
    // Queued, so that no listener runs inside the reply, which does not expect to be aborted from there.
    const auto hear = [this](auto signal, void (HttpTransfer::*handler)()) {
        QObject::connect(
            _reply, signal, _receiver.get(), [this, handler] { guarded("a transfer", [&] { (this->*handler)(); }); },
            Qt::QueuedConnection);
    };
    hear(&QNetworkReply::uploadProgress, &HttpTransfer::restartTimeout);
    hear(&QNetworkReply::readyRead, &HttpTransfer::deliverBytes);
    hear(&QNetworkReply::finished, &HttpTransfer::finish);
    // Covers connecting as well, before any signal has come.
    restartTimeout();
}

void HttpTransfer::restartTimeout()
{
    _timeout = Clock::current().after(INACTIVITY_TIMEOUT, [this] {
        TransferError error("The connection timed out");
        error.isTimeout = true;
        fail(error);
    });
}

double HttpTransfer::announcedBytes() const
{
    // A chunked body has no length, whatever else the header says.
    const bool comesAsCounted = _reply->operation() != QNetworkAccessManager::HeadOperation &&
                                !_reply->hasRawHeader("Content-Encoding") &&
                                !_reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
    // A HEAD reply may announce a body that does not follow, and Qt may unpack an encoded one, so
    // its length would not match the bytes counted. 0 stands for unknown.
    return comesAsCounted ? _reply->header(QNetworkRequest::ContentLengthHeader).toDouble() : 0;
}

void HttpTransfer::deliverBytes()
{
    // An earlier call may have read everything already, and an empty one must not extend the
    // timeout.
    if (_reply->bytesAvailable() == 0)
        return;
    restartTimeout();
    const QByteArray bytes = _reply->readAll();
    _bytesLoaded += static_cast<double>(bytes.size());
    dispatch(TransferEvent::PROGRESS, {.bytes = bytes, .bytesLoaded = _bytesLoaded, .bytesTotal = announcedBytes()});
}

void HttpTransfer::finish()
{
    // A `PROGRESS` listener may destroy this transfer, as `HttpClient` does with an oversized
    // reply. The pointer then turns null, and no member may be touched.
    const QPointer stillRunning(_receiver.get());
    deliverBytes();
    if (!stillRunning)
        return;

    // Qt counts an error status as an error too, but such a reply may have a body worth reading.
    if (_reply->error() != QNetworkReply::NoError && status() < FIRST_ERROR_STATUS)
        return fail(TransferError(_reply->errorString(), _reply->error() == QNetworkReply::SslHandshakeFailedError));
    // 600 bytes of an announced 1000 fail. With an unknown length of 0 this never applies.
    if (_bytesLoaded < announcedBytes())
        return fail(TransferError("The reply was broken off"));
    // Comes before the event, whose listener may destroy the transfer.
    stop();
    dispatch(TransferEvent::COMPLETE, {.bytesLoaded = _bytesLoaded, .bytesTotal = announcedBytes()});
}

void HttpTransfer::fail(const TransferError& error)
{
    stop();
    dispatch(TransferEvent::FAILED, {.bytesLoaded = _bytesLoaded, .error = error});
}

void HttpTransfer::stop()
{
    _timeout.end();
    // Must precede `abort`, which makes the reply emit `finished`; that would otherwise be handled
    // as a second ending.
    _receiver.reset();
    if (_reply->isRunning())
        _reply->abort();
}

} // namespace velmora
