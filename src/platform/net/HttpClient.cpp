/*
 * Sends requests and gathers each reply into one response. Every request becomes an exchange in a
 * list, which owns the transfer, the body so far and the listeners. `collect` wires these up, and
 * whichever comes first of completion, failure, oversize and deadline removes the exchange and
 * then settles the promise.
 */
#include "platform/net/HttpClient.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>

namespace velmora {
namespace {

// Throws for other addresses, so callers run it inside `Promise::attempt`, which hands the error
// on through the promise.
QNetworkRequest confidentialRequest(const QUrl& url)
{
    if (!isConfidentialAddress(url))
        throw TransferError("Not an HTTPS address: " + url.toDisplayString(), true);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return request;
}

/// Escapes what would end the quotes or the header line, as browsers do.
QByteArray quoted(const QString& name)
{
    // The name a"b becomes "a%22b", with the outer quotes added last so that they stay as they
    // are.
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

std::unique_ptr<QHttpMultiPart> multipartOf(const Form& form, const QString& partName, const QString& path)
{
    auto parts = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : form.fields()) {
        QHttpPart field;
        field.setRawHeader("Content-Disposition", "form-data; name=" + quoted(name));
        field.setBody(value.toUtf8());
        parts->append(field);
    }

    // The multipart object owns the file, because a part only borrows its body device. Both must
    // last until the upload has ended, and both go if opening fails.
    auto* file = new QFile(path, parts.get());
    if (!file->open(QIODevice::ReadOnly))
        throw TransferError(path + ": " + file->errorString());
    QHttpPart content;
    content.setRawHeader("Content-Disposition",
                         "form-data; name=" + quoted(partName) + "; filename=" + quoted(QFileInfo(path).fileName()));
    content.setRawHeader("Content-Type", "application/octet-stream");
    content.setBodyDevice(file);
    parts->append(content);
    return parts;
}

} // namespace

Promise<HttpResponse> HttpClient::head(const QUrl& url)
{
    // Plain HTTP will do here, as no form is sent.
    if (!isHttpAddress(url))
        return Promise<HttpResponse>::rejected(TransferError("Not an HTTP address: " + url.toDisplayString()));
    return collect(std::make_unique<HttpTransfer>(QNetworkRequest(url), "HEAD"));
}

Promise<HttpResponse> HttpClient::sendForm(const QUrl& url, const Form& form, const QByteArray& method,
                                           qint64 maxReplyBytes)
{
    return Promise<HttpResponse>::attempt([&] {
        QNetworkRequest request = confidentialRequest(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return collect(std::make_unique<HttpTransfer>(request, method, form.urlEncoded()), maxReplyBytes);
    });
}

Promise<HttpResponse> HttpClient::upload(const QUrl& url, const Form& form, const QString& partName,
                                         const QString& file)
{
    return Promise<HttpResponse>::attempt([&] {
        return collect(std::make_unique<HttpTransfer>(confidentialRequest(url), multipartOf(form, partName, file)));
    });
}

Promise<HttpResponse> HttpClient::collect(std::unique_ptr<HttpTransfer> transfer, qint64 maxBytes)
{
    const Deferred<HttpResponse> answer;
    // A list, because the handlers keep an iterator to their exchange, which must stay valid while
    // others come and go.
    const auto exchange = _exchanges.emplace(_exchanges.end(), std::move(transfer));
    HttpTransfer& source = *exchange->transfer;
    // Ending the exchange destroys its transfer, which aborts the reply.
    const auto fail = [this, exchange, answer](TransferError error) {
        _exchanges.erase(exchange);
        answer.reject(std::move(error));
    };
    exchange->scope.on(source, TransferEvent::PROGRESS, [exchange, maxBytes, fail](const TransferEvent& event) {
        // The announced size can end a large reply at its first bytes. It is 0 when unknown, so
        // the bytes received are counted as well. A reply of exactly `maxBytes` passes.
        if (event.bytesTotal > maxBytes || exchange->body.size() + event.bytes.size() > maxBytes) {
            TransferError error("The reply is larger than " + QString::number(maxBytes) + " bytes");
            error.isOversized = true;
            return fail(std::move(error));
        }
        exchange->body += event.bytes;
    });
    // Unlike the transfer's own timeout, this one is not restarted by incoming bytes.
    exchange->scope.after(REPLY_DEADLINE, [fail] { fail(TransferError("The reply did not come in time")); });
    exchange->scope.on(source, TransferEvent::COMPLETE, [this, exchange, answer, &source] {
        // Built before the erasure, which destroys both `source` and the body. The promise is
        // settled last, when the list no longer holds this exchange.
        HttpResponse response{source.hasSuccessStatus(), source.statusText(), std::move(exchange->body)};
        _exchanges.erase(exchange);
        answer.resolve(std::move(response));
    });
    exchange->scope.on(source, TransferEvent::FAILED, [this, exchange, answer](const TransferEvent& event) {
        _exchanges.erase(exchange);
        answer.reject(*event.error);
    });
    return answer.promise();
}

} // namespace velmora
