#pragma once

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"

#include <QNetworkRequest>
#include <QObject>

#include <stdexcept>

class QHttpMultiPart;
class QNetworkReply;

namespace velmora {

struct TransferError : std::runtime_error {
    explicit TransferError(const QString& description, bool isSecurityError = false)
        : std::runtime_error(description.toStdString()), isSecurityError(isSecurityError)
    {}

    /// The peer could not be trusted.
    bool isSecurityError;
    /// Nothing came for too long.
    bool isTimeout = false;
    /// The peer sent, or declared, more than the reply may hold.
    bool isOversized = false;
};

struct TransferEvent : Event {
    static constexpr EventType<TransferEvent> PROGRESS{"progress"};
    static constexpr EventType<TransferEvent> COMPLETE{"complete"};
    static constexpr EventType<TransferEvent> FAILED{"failed"};

    /// The part of the body that has just arrived.
    QByteArray bytes;
    double bytesLoaded = 0;
    /// 0 while unknown.
    double bytesTotal = 0;
    std::optional<TransferError> error;
};

bool isHttpAddress(const QUrl& url);
/// Whether secrets may be sent there: HTTPS, or plain HTTP that never leaves this machine.
bool isConfidentialAddress(const QUrl& url);

/// One HTTP exchange, whose reply is streamed through a small buffer. It reports in later turns of the event loop, and
/// ends with `COMPLETE`, whatever the status, or with `FAILED`. Destroying it, even in a listener, aborts it silently.
/// Qt does not always notice a broken-off body, so only one of announced length is sure to be whole when it completes.
class HttpTransfer : public EventDispatcher {
public:
    static constexpr Millis INACTIVITY_TIMEOUT = 30s;

    explicit HttpTransfer(const QNetworkRequest& request, const QByteArray& method = "GET",
                          const QByteArray& body = {});
    HttpTransfer(const QNetworkRequest& request, std::unique_ptr<QHttpMultiPart> body);
    ~HttpTransfer();

    /// 0 until the reply has begun.
    int status() const;
    bool hasSuccessStatus() const { return status() / 100 == 2; }
    /// "HTTP 404 Not Found"
    QString statusText() const;
    /// Of the reply; empty until it has begun or when it has none.
    QByteArray header(const QByteArray& name) const;

private:
    void watch();
    void restartTimeout();
    double announcedBytes() const;
    void deliverBytes();
    void finish();
    void fail(const TransferError& error);
    void stop();

    QNetworkReply* _reply = nullptr;
    double _bytesLoaded = 0;
    Connection _timeout;
    /// The receiver of the reply's signals, which end with it.
    std::unique_ptr<QObject> _receiver = std::make_unique<QObject>();
};

} // namespace velmora
