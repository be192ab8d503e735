/*
 * Signs a user in and reads the session, the user and the lesson catalog from a single reply.
 */
#include "app/data/service/clients/AuthService.h"

#include "app/data/service/readers/AccountReaders.h"
#include "platform/device/DeviceInfo.h"

namespace velmora {

Promise<StartSessionReply> AuthService::startSession(const QString& login, const QString& password)
{
    Form form;
    form.set("login", login).set("password", password).set("computer[type]", DeviceInfo::capabilities());
    return request("/auth/start-session", form).then([](const ReplyObject& reply) {
        // Nothing is stored here: later requests carry the session's id and token only once it is
        // the model's currentSession.
        return StartSessionReply{.apiSession = ApiSessionFactory::deserialize(reply.object("ApiSession")),
                                 .user = std::make_shared<User>(UserFactory::deserializeAuthUser(reply.object("User"))),
                                 .lessonCatalog = LessonCatalogFactory::deserialize(reply.object("LessonCatalog"))};
    });
}

} // namespace velmora
