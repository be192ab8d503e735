#pragma once

#include "app/data/records/catalog/LessonCatalog.h"
#include "app/data/records/users/User.h"
#include "platform/core/Promise.h"

namespace velmora {

struct StartSessionReply {
    /// None after an offline sign-in.
    std::optional<ApiSession> apiSession;
    /// Never null.
    std::shared_ptr<User> user;
    LessonCatalog lessonCatalog;
};

class IAuthService {
public:
    virtual ~IAuthService() = default;

    /// `login` is the user name or the e-mail address.
    virtual Promise<StartSessionReply> startSession(const QString& login, const QString& password) = 0;
};

} // namespace velmora
