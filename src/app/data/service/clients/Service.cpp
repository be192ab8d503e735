/*
 * Sends the requests of all service clients and turns every reply into a JSON object or a failure.
 * Requests and uploads first get the common device, client and session fields, and then share one
 * path for reading. A transfer that fails, or a bad status without an error from the service, ends
 * as an error with CONNECTION_ERROR, which callers use to tell an outage from a refusal.
 */
#include "app/data/service/clients/Service.h"

#include "app/data/records/lessons/LibraryLesson.h"
#include "app/data/service/JSONSerializer.h"
#include "app/data/service/readers/ServiceErrorFactory.h"
#include "app/data/util/ApplicationUtil.h"
#include "platform/core/Background.h"
#include "platform/io/Conversions.h"

namespace velmora {
namespace {

QJsonObject readReply(const HttpResponse& response)
{
    // A body that is not JSON becomes null, in which the lookup of "error" finds nothing, so the
    // status is judged next.
    const QJsonValue reply = JSONSerializer::parse(response.body).value_or(QJsonValue());
    // Checked before the status, because an error from the service says more than a status text
    // and must not pass for an outage.
    if (const QJsonValue error = reply["error"]; !error.isUndefined())
        ServiceErrorFactory::deserialize(error).rethrow();
    if (!response.hasSuccessStatus)
        throw TransferError(response.statusText);
    // The status is good, but a list, a lone value or text that is not JSON cannot be handed on as
    // an object.
    if (!ReplyObject::isObject(reply))
        ServiceErrorFactory::deserialize(QJsonValue()).rethrow();
    return reply.toObject();
}

/// A reply of some kilobytes reads in far less time than the way to another thread and back takes; a package reply
/// of megabytes would hold the window for frames.
Promise<QJsonObject> readOffTheWindowIfLong(const HttpResponse& response)
{
    constexpr qsizetype LONG_REPLY_BYTES = 256 << 10;
    if (response.body.size() < LONG_REPLY_BYTES)
        return Promise<QJsonObject>::attempt([&] { return readReply(response); });
    // The response is captured by value, since the reference may be gone before the other thread
    // reads it.
    return inBackground([response] { return readReply(response); });
}

Promise<QJsonObject> read(const Promise<HttpResponse>& response, QString (*describe)(const TransferError&))
{
    // Placed after the reading step, so it also catches the TransferError that readReply throws
    // for a bad status. Other failures pass on unchanged.
    return response.then(readOffTheWindowIfLong).otherwise([describe](const Failure& failure) -> QJsonObject {
        if (const auto error = failure.as<TransferError>()) {
            if (error->isOversized)
                throw OversizedReplyError(describe(*error), APIError::CONNECTION_ERROR);
            throw APIError(describe(*error), APIError::CONNECTION_ERROR);
        }
        failure.rethrow();
    });
}

} // namespace

Promise<QJsonObject> Service::request(const QString& relativeUrl, Form data, const QByteArray& method,
                                      qint64 maxReplyBytes)
{
    // The form was taken by value, so the caller's own form does not gain these fields.
    addCommonFields(data);
    return read(_http.sendForm(_config.gateway + relativeUrl, data, method, maxReplyBytes),
                [](const TransferError& error) { return QString("Connection Error: ") + error.what(); });
}

Promise<QJsonObject> Service::upload(const QString& relativeUrl, Form data, const QString& file)
{
    addCommonFields(data.set("client[uuid]", _localAuth.computerUUID()));
    return read(_http.upload(_config.gateway + relativeUrl, data, "file", file), [](const TransferError& error) {
        return (error.isSecurityError ? "SecurityError #" : "IOError #") + QString::number(APIError::CONNECTION_ERROR);
    });
}

void Service::giveCurrentUser(Lesson& lesson) const
{
    // Lessons of other kinds are left as they are.
    if (auto* libraryLesson = dynamic_cast<LibraryLesson*>(&lesson))
        libraryLesson->user = _model.currentUser;
}

void Service::addCommonFields(Form& form) const
{
    form.set("computer[uuid]", _localAuth.computerUUID())
        .set("client[type]", ApplicationUtil::clientType)
        .set("client[version]", ApplicationUtil::clientVersion);
    // Before sign-in there is no session, and both fields are left out together.
    if (const auto& session = _model.currentSession)
        form.set("SessionId", session->id).set("SessionToken", session->token);
}

} // namespace velmora
