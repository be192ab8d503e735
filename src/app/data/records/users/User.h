#pragma once

#include <QStringList>

#include <memory>

namespace velmora {

struct LocalUserProfile;

/// An account. The signed-in user's record is shared with the stored profile, and is updated in place.
struct User {
    unsigned id = 0;
    QString username;
    /// As typed when registering; in a profile, the credential for signing in offline.
    QString password;
    QString firstname;
    QString lastname;
    QString email;
    unsigned total_points = 0;
    unsigned total_stars = 0;
    unsigned total_songs_played = 0;
    unsigned total_time = 0;
    QString partner;
    QString welcome;
    QStringList roles;

    /// Null for a user who never signed in online on this device.
    std::shared_ptr<LocalUserProfile> localUserProfile() const;
    int level() const;
    bool has_studio_access() const { return roles.contains("lesson_editor") || roles.contains("lesson_admin"); }
};

/// The web service session opened by an online sign-in.
struct ApiSession {
    unsigned id = 0;
    QString token;
};

} // namespace velmora
