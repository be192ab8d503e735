#pragma once

#include "app/data/log/VelmoraLogger.h"
#include "app/data/stores/LocalUserProfileDAO.h"
#include "app/data/stores/UserSegmentAggregateDAO.h"
#include "app/data/stores/VMALessonInstallDAO.h"
#include "app/data/util/ApplicationUtil.h"
#include "platform/io/Crypto.h"
#include "platform/io/Files.h"

#include <QTemporaryDir>

namespace velmora {

/// Gives a test a storage directory of its own, with empty stores and an empty log, away from the desktop's keyring.
/// Declare it before anything that logs or stores.
class TemporaryStorage {
public:
    TemporaryStorage()
    {
        restart();
        EncryptedLocalStore::keyring = nullptr;
        ApplicationUtil::setStorageDirectory(_directory.path());
        ApplicationUtil::setAssetDirectory(path("assets"));
    }

    ~TemporaryStorage() { restart(); }

    /// Forgets whatever was not saved. Shared objects that hold a store, such as the settings, must be made anew too.
    static void restart()
    {
        LocalUserProfileDAO::discardInstance();
        UserSegmentAggregateDAO::discardInstance();
        VMALessonInstallDAO::discardInstance();
        EncryptedLocalStore::discardInstance();
        VelmoraLogger::discardInstance();
    }

    /// Puts a keyring in place that always gives the same key, for what the password store keeps only with one.
    static void useKeyring()
    {
        EncryptedLocalStore::keyring = [] {
            return Promise<std::optional<QByteArray>>::resolved(QByteArray(CIPHER_KEY_BYTES, 'k'));
        };
    }

    QString path(const QString& relativePath = ".") const { return _directory.filePath(relativePath); }

    /// All that was logged so far.
    std::string log() const
    {
        const QString file = VelmoraLogger::getInstance().logFile;
        return QFile::exists(file) ? readFile(file).toStdString() : "";
    }

    /// Stores a profile as an online sign-in would, but without a credential, and gives its user.
    static std::shared_ptr<User> addUser(unsigned id = 7, const QString& username = "learner")
    {
        const auto user =
            std::make_shared<User>(User{.id = id, .username = username, .email = username + "@example.test"});
        LocalUserProfileDAO::getInstance().addOrUpdateValue(std::make_shared<LocalUserProfile>(user));
        LocalUserProfileDAO::getInstance().save();
        return user;
    }

private:
    QTemporaryDir _directory;
};

} // namespace velmora
