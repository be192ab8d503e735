#pragma once

#include "app/data/service/IUserService.h"
#include "app/data/service/clients/Service.h"

namespace velmora {

class UserService : public Service, public IUserService {
public:
    using Service::Service;

    Promise<QJsonObject> registerUser(const User& user) override;
    Promise<std::vector<User>> getTopScorers(unsigned count = 20) override;
    /// Sends the profile's waiting records as one JSON list.
    Promise<Lessons> syncOfflineProfile(const LocalUserProfile& profile, const QDateTime& lastSyncDate) override;
};

} // namespace velmora
