#pragma once

#include "lesson_service/Progress.h"
#include "platform/io/ObjectStore.h"

#include <QDir>

namespace velmora::lesson_service {

struct Account {
    /// From 1.
    unsigned id = 0;
    QString username;
    QString email;
    QString firstname;
    QString lastname;
    QString passwordHash;
    Progress progress;
};

/// The registered learners, kept across runs, and their sessions, which are not. What it declines it throws as
/// `Refusal`.
class Accounts {
public:
    explicit Accounts(const QDir& dataFolder);

    void add(const Fields& registration);
    /// Stores a new or changed account. If that fails, it throws and nothing changes.
    void save(const Account& account);

    const Account& authenticate(const QString& login, const QString& password) const;
    /// The "ApiSession" of a reply.
    QJsonObject startSession(const Account& account);
    const Account& ownerOfSession(const Fields& call) const;

private:
    struct Session {
        unsigned accountId;
        QByteArray token;
    };

    const Account* findByLogin(const QString& login) const;
    QJsonArray refusedFieldsOf(const Fields& registration) const;

    ObjectStore _store;
    std::vector<Account> _accounts;
    /// A session's id is its place here, from 1.
    std::vector<Session> _sessions;
};

} // namespace velmora::lesson_service
