#pragma once

#include "app/data/models/ConfigModel.h"
#include "app/data/models/VelmoraModel.h"
#include "app/data/service/readers/ReplyObject.h"
#include "app/data/stores/LocalAuthService.h"
#include "platform/net/HttpClient.h"

namespace velmora {

/// Base of the web service clients. It adds who is asking to every form, and turns every way of failing into an
/// `APIError`. No handler of its promises runs once it is destroyed.
class Service {
public:
    Service(ConfigModel& config, VelmoraModel& model, LocalAuthService& localAuth)
        : _config(config), _model(model), _localAuth(localAuth)
    {}

protected:
    Promise<QJsonObject> request(const QString& relativeUrl, Form data = {}, const QByteArray& method = "POST",
                                 qint64 maxReplyBytes = HttpClient::MAX_REPLY_BYTES);
    Promise<QJsonObject> upload(const QString& relativeUrl, Form data, const QString& file);

    /// For a reply that is one list: what `read` makes of each element.
    auto requestList(const QString& relativeUrl, Form data, const char* member, auto read)
    {
        return request(relativeUrl, std::move(data)).then([member, read](const ReplyObject& reply) {
            return reply.list(member, read);
        });
    }

    /// A library lesson shows the progress of whoever is signed in.
    void giveCurrentUser(Lesson& lesson) const;

private:
    void addCommonFields(Form& form) const;

    ConfigModel& _config;
    VelmoraModel& _model;
    LocalAuthService& _localAuth;
    HttpClient _http;
};

} // namespace velmora
