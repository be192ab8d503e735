#pragma once

#include "app/data/records/lessons/Lesson.h"
#include "app/data/records/users/LocalUserProfile.h"
#include "platform/core/Promise.h"

#include <QJsonObject>

namespace velmora {

class IUserService {
public:
    virtual ~IUserService() = default;

    /// A `FormValidationError` names the refused fields: "firstName", "lastName", "email", "username", "password".
    virtual Promise<QJsonObject> registerUser(const User& user) = 0;
    virtual Promise<std::vector<User>> getTopScorers(unsigned count = 20) = 0;
    virtual Promise<Lessons> syncOfflineProfile(const LocalUserProfile& profile, const QDateTime& lastSyncDate) = 0;
};

} // namespace velmora
