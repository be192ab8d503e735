#pragma once

#include "platform/core/Scope.h"
#include "platform/net/Form.h"
#include "platform/net/HttpTransfer.h"

#include <list>

namespace velmora {

struct HttpResponse {
    bool hasSuccessStatus = false;
    QString statusText;
    QByteArray body;
};

/// Requests whose replies are wanted whole. A reply of any status keeps the promise; a failed transfer rejects it with
/// a `TransferError`. Forms hold secrets, so they go only to confidential addresses and follow no redirect elsewhere.
/// Promises that are pending when the client is destroyed stay so. A reply that grows past its limit, or is not whole
/// by the deadline however steadily it trickles in, fails.
class HttpClient {
public:
    static constexpr qint64 MAX_REPLY_BYTES = 4 << 20;
    static constexpr Millis REPLY_DEADLINE = 2min;

    Promise<HttpResponse> head(const QUrl& url);
    Promise<HttpResponse> sendForm(const QUrl& url, const Form& form, const QByteArray& method = "POST",
                                   qint64 maxReplyBytes = MAX_REPLY_BYTES);
    /// A multipart POST of the fields and of the file's content under `partName`.
    Promise<HttpResponse> upload(const QUrl& url, const Form& form, const QString& partName, const QString& file);

private:
    struct Exchange {
        std::unique_ptr<HttpTransfer> transfer;
        QByteArray body;
        Scope scope;
    };

    Promise<HttpResponse> collect(std::unique_ptr<HttpTransfer> transfer, qint64 maxBytes = MAX_REPLY_BYTES);

    std::list<Exchange> _exchanges;
};

} // namespace velmora
