/*
 * Keeps the registered accounts in memory and in the store behind accounts.json, and checks who is
 * calling. Registration passes through the field checks into save, which is the one place that
 * changes the account list. A sign-in finds the account, compares the password with its hash and
 * then appends a session, whose id and token later calls must present. The references handed out
 * point into the account list, so they hold only until the next save. Nothing here locks, so
 * callers must take turns.
 */
#include "lesson_service/Accounts.h"

#include "platform/io/Crypto.h"

#include <iostream>

template <>
struct velmora::StoredForm<velmora::lesson_service::Account> {
    static void members(auto& account, auto member)
    {
        member("id", account.id);
        member("username", account.username);
        member("email", account.email);
        member("firstname", account.firstname);
        member("lastname", account.lastname);
        member("passwordHash", account.passwordHash);
        member("progress", account.progress);
    }
};

namespace velmora::lesson_service {
namespace {

constexpr qsizetype TOKEN_BYTES = 32;
/// In characters, spaces included.
constexpr qsizetype SHORTEST_PASSWORD = 8;

void printProblem(const QString& message)
{
    std::cerr << message.toStdString() << '\n';
}

} // namespace

Accounts::Accounts(const QDir& dataFolder) : _store(dataFolder.filePath("accounts.json"), printProblem)
{
    // The aliases are registered before the first read of the store, as the accounts it yields
    // hold these types.
    registerAlias<Account>("Account");
    registerAlias<Progress>("Progress");
    registerAlias<SegmentProgress>("SegmentProgress");
    _accounts = _store.get<std::vector<Account>>("accounts");
}

void Accounts::add(const Fields& registration)
{
    // The fields are checked together, so that one reply can list every refused one.
    if (const QJsonArray refused = refusedFieldsOf(registration); !refused.isEmpty())
        throw Refusal(Refusal::INVALID_FORM, "The form has mistakes", refused);
    // The last account has the highest id, because save replaces known accounts in place and
    // appends new ones: after id 7 comes 8. The password alone is hashed untrimmed, so spaces
    // around it are part of it.
    save({.id = _accounts.empty() ? 1 : _accounts.back().id + 1,
          .username = registration.text("username").trimmed(),
          .email = registration.text("email").trimmed(),
          .firstname = registration.text("firstName").trimmed(),
          .lastname = registration.text("lastName").trimmed(),
          .passwordHash = hashPassword(registration.text("password"))});
}

void Accounts::save(const Account& account)
{
    // The change is made on a copy that replaces the list only after the flush, so a throw leaves
    // the list in memory as it was.
    std::vector<Account> changed = _accounts;
    if (const auto known = std::ranges::find(changed, account.id, &Account::id); known != changed.end())
        *known = account;
    else
        changed.push_back(account);
    _store.set("accounts", changed);
    if (!_store.flush())
        throw std::runtime_error("The accounts could not be saved");
    _accounts = std::move(changed);
}

const Account& Accounts::authenticate(const QString& login, const QString& password) const
{
    const Account* account = findByLogin(login);
    // An unknown login and a wrong password get the same refusal, so the reply does not tell which
    // of the two it was.
    if (!account || !passwordMatches(password, account->passwordHash))
        throw Refusal(Refusal::WRONG_LOGIN, "Wrong user name or password");
    return *account;
}

QJsonObject Accounts::startSession(const Account& account)
{
    // The id is the length of the list after the append: the first session has id 1 and index 0.
    const Session& session = _sessions.emplace_back(account.id, randomBytes(TOKEN_BYTES).toHex());
    return {{"id", qint64{std::ssize(_sessions)}}, {"token", QString(session.token)}};
}

const Account& Accounts::ownerOfSession(const Fields& call) const
{
    const unsigned id = call.natural("SessionId");
    // A missing or negative id reads as 0. Both range checks must come before the token is
    // compared, since that looks up index id - 1.
    if (id == 0 || id > _sessions.size() || !equalSecrets(_sessions[id - 1].token, call.text("SessionToken").toUtf8()))
        throw Refusal(Refusal::NO_SESSION, "Not signed in");
    // The search needs no check for failure, because accounts are never removed and a session
    // starts from an existing one.
    return *std::ranges::find(_accounts, _sessions[id - 1].accountId, &Account::id);
}

const Account* Accounts::findByLogin(const QString& login) const
{
    // One search covers both names, so nobody can register a user name that is another learner's
    // e-mail address. " Anna " finds "anna".
    const auto found = std::ranges::find_if(_accounts, [wanted = login.trimmed().toLower()](const Account& account) {
        return account.username.toLower() == wanted || account.email.toLower() == wanted;
    });
    return found == _accounts.end() ? nullptr : &*found;
}

QJsonArray Accounts::refusedFieldsOf(const Fields& registration) const
{
    QJsonArray refused;
    // The chain below stops at the first problem, so a field is listed at most once.
    for (const QString field : {"firstName", "lastName", "email", "username", "password"}) {
        const auto refuse = [&](const char* code, const char* message) {
            refused.append(QJsonObject{{"field", field}, {"errorCode", code}, {"errorMessage", message}});
        };
        const QString value = registration.text(field).trimmed();
        // A password of spaces alone counts as missing, but the length is taken untrimmed: seven
        // letters and a space pass. An address needs text on both sides of its first @, so "a@b"
        // passes while "@b" and "a@" do not.
        if (value.isEmpty())
            refuse("required", "Please fill this in");
        else if (field == "email" && (value.section('@', 0, 0).isEmpty() || value.section('@', 1).isEmpty()))
            refuse("invalid", "This is not an e-mail address");
        else if ((field == "email" || field == "username") && findByLogin(value))
            refuse("taken", "Already in use");
        else if (field == "password" && registration.text(field).size() < SHORTEST_PASSWORD)
            refuse("tooShort", "Use at least 8 characters");
    }
    return refused;
}

} // namespace velmora::lesson_service
