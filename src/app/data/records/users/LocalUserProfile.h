#pragma once

#include "app/data/records/catalog/LessonCatalog.h"
#include "app/data/records/users/PracticeRecord.h"
#include "app/data/records/users/User.h"

#include <QVariantMap>

namespace velmora {

/// What the device keeps of a user who signed in online, so that the user can sign in again without a connection.
struct LocalUserProfile {
    std::shared_ptr<User> user;
    /// For the login form; empty unless the user asked to be remembered.
    QString savedLogin = "";
    /// Likewise. It reaches the disk only encrypted.
    QString savedPassword = "";
    std::optional<LessonCatalog> lessonCatalog;
    QString token;
    /// By the text of the setting key.
    QVariantMap settings;
    /// Records still waiting to be uploaded, oldest first.
    std::vector<PracticeRecord> practiceRecords;
    /// Records that the web service refused, kept but never offered again.
    std::vector<PracticeRecord> refusedPracticeRecords;

    /// Writes the whole profile store.
    void save() const;
};

} // namespace velmora
