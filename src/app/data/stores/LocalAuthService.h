#pragma once

#include "app/data/service/IAuthService.h"

namespace velmora {

/// The installation's id, and the sign-in against the stored profiles.
class LocalAuthService : public IAuthService {
public:
    static constexpr int NO_USERS_FOUND = 2001;
    static constexpr int WRONG_PASSWORD = 2002;

    /// Made once per installation, and the same on a run whose keyring is silent.
    const QString& computerUUID();

    /// The first profile with that user name or e-mail address, in any letter case, decides. The reply has no session;
    /// a refusal is an `APIError` with one of the two codes above. The slow comparison of the password is done in the
    /// background.
    Promise<StartSessionReply> startSession(const QString& login, const QString& password) override;

private:
    QString _computerUUID;
};

} // namespace velmora
