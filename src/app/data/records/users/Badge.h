#pragma once

#include <QDateTime>

#include <optional>

namespace velmora {

struct UserBadge {
    unsigned id = 0;
    unsigned user_id = 0;
    QDateTime time_earned;
};

/// An award that a practice record earned.
struct Badge {
    unsigned id = 0;
    unsigned order = 0;
    QString name;
    QString description;
    QString imageURL;
    std::optional<UserBadge> userBadge;
};

} // namespace velmora
