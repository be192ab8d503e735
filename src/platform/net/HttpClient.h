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
/// Promises that are pending when the client is destroyed stay so.
class HttpClient {
public:
    Promise<HttpResponse> head(const QUrl& url);
    Promise<HttpResponse> sendForm(const QUrl& url, const Form& form, const QByteArray& method = "POST");
    /// A multipart POST of the fields and of the file's content under `partName`.
    Promise<HttpResponse> upload(const QUrl& url, const Form& form, const QString& partName, const QString& file);

private:
    struct Exchange {
        std::unique_ptr<HttpTransfer> transfer;
        QByteArray body;
        Scope scope;
    };

    Promise<HttpResponse> collect(std::unique_ptr<HttpTransfer> transfer);

    std::list<Exchange> _exchanges;
};

} // namespace velmora
