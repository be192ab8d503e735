/*
 * Declares the sign-in client, which takes its constructor and its way of sending requests from
 * Service.
 */
#pragma once

#include "app/data/service/IAuthService.h"
#include "app/data/service/clients/Service.h"

namespace velmora {

class AuthService : public Service, public IAuthService {
public:
    using Service::Service;

    Promise<StartSessionReply> startSession(const QString& login, const QString& password) override;
};

} // namespace velmora
