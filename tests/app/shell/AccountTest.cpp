#include "app/data/models/VelmoraModel.h"
#include "app/shell/ShellFixture.h"
#include "app/shell/account/RegistrationView.h"
#include "app/shell/startup/TabletModel.h"
#include "platform/core/Background.h"
#include "platform/device/Telemetry.h"

#include <QDirIterator>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Puts one telling value of each call into a single list, so that the order of the calls can be
// checked as well.
struct RecordedAnalytics : AnalyticsClient {
    RecordedAnalytics() : AnalyticsClient({}) {}

    void registerSuperProperties(const QVariantMap& facts) override { calls << facts["Version"].toString(); }
    void identify(const QString& userId) override { calls << userId; }
    void setPeopleProperties(const QVariantMap& facts) override { calls << facts["$email"].toString(); }
    void track(const QString& event) override { calls << event; }

    QStringList calls;
};

/// Holds background work until the test lets it run, to show what waits for it.
struct HeldBackground final : Background {
    void start(std::function<void()> work, std::function<void()> done) override
    {
        held.emplace_back(std::move(work), std::move(done));
    }

    void runAll()
    {
        // The list is emptied before anything runs, so work started by a callback waits for the
        // next runAll and does not disturb this loop.
        for (auto& [work, done] : std::exchange(held, {})) {
            work();
            done();
        }
    }

    std::vector<std::pair<std::function<void()>, std::function<void()>>> held;
};

using Account = ShellFixture;

TEST_F(Account, AnOnlineSignInIsRememberedAndWorksOfflineLater)
{
    // Only a keyring keeps the password across runs.
    TemporaryStorage::useKeyring();
    start();
    RecordedAnalytics analytics;
    // Mapped after the start and before the sign-in, so the list holds the calls of the sign-in.
    app->context.injector().mapValue<AnalyticsClient>(analytics);
    signIn();
    EXPECT_EQ(app->screenName(), "LibraryView");
    EXPECT_TRUE(app->view.keyboard.visible());
    EXPECT_THAT(analytics.calls, ElementsAre("2.3.285", "7", "learner@example.test", "Logged In"));

    // From here on the same storage serves a new run that cannot reach the server; the form must
    // already hold the last login.
    server.refuseConnections();
    start();
    app->navigate(NavigationScreen::LOGIN);
    EXPECT_EQ(app->screen<LoginView>().inp_user.text(), "learner");
    EXPECT_EQ(app->screen<LoginView>().inp_password.text(), "secret");

    signIn("stranger");
    signIn("learner", "guess");
    EXPECT_THAT(app->screen<LoginView>().inp_user.errors(), ElementsAre("Incorrect username or password combination."));
    EXPECT_THAT(storage.log(), HasSubstr("Login Failed: No Users Found"));

    // The e-mail address works in place of the user name, in whatever case it is typed.
    signIn("LEARNER@example.test");
    EXPECT_EQ(app->screenName(), "LibraryView");
    EXPECT_TRUE(app->get<VelmoraModel>().offlineMode());

    const QByteArray digest = "5ebe2294ecd0e0f08eab7690d2a6ee69";
    // Searches every stored file, hidden ones and subdirectories included. Neither the password
    // nor its digest, in either case of letters, may appear as plain bytes.
    for (QDirIterator files(storage.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QByteArray contents = readFile(files.next());
        EXPECT_FALSE(contents.contains("secret") || contents.contains(digest) || contents.contains(digest.toUpper()))
            << files.fileName().toStdString();
    }
}

TEST_F(Account, ThePasswordIsHashedAndComparedInTheBackgroundOnlineAndOffline)
{
    start();
    // The second round starts the application again without a server, so the comparison is made
    // against what the first round stored.
    for (const bool online : {true, false}) {
        if (!online) {
            server.refuseConnections();
            start();
        }
        // Created after the start, so that startup is not held up, and anew in each round, so that
        // nothing is left over from the last.
        HeldBackground background;
        app->navigate(NavigationScreen::LOGIN);
        LoginView& form = app->screen<LoginView>();
        form.inp_user.edit("learner");
        form.inp_password.edit("secret");
        form.inp_password.enter();
        // Also stops waiting when the screen changes, so a sign-in that skipped the background
        // fails at the next check and not by running out of time.
        ASSERT_TRUE(eventually([&] { return !background.held.empty() || app->screenName() != "LoginView"; }));
        EXPECT_EQ(app->screenName(), "LoginView");
        EXPECT_FALSE(app->get<VelmoraModel>().currentUser);

        // One run is enough to finish the sign-in: the screen is checked straight away, without
        // another wait.
        background.runAll();
        EXPECT_EQ(app->screenName(), "LibraryView");
        EXPECT_EQ(app->get<VelmoraModel>().offlineMode(), !online);
    }
}

TEST_F(Account, AKeyringSlowOrSilentHoldsOnlyTheFirstScreenAndKeepsTheInstallationAndTheLogin)
{
    TemporaryStorage::useKeyring();
    start();
    signIn();
    const QString installation = requestTo("/auth/start-session").field("computer[uuid]");
    ASSERT_EQ(installation.size(), 36);

    std::vector<Deferred<std::optional<QByteArray>>> asked;
    // Replaces the keyring after the first run has stored its login. The promises stay open until
    // the test resolves them, and the list counts the questions.
    EncryptedLocalStore::keyring = [&] { return asked.emplace_back().promise(); };
    const auto firstScreenShows = [&] { return eventually([&] { return app->screenName() != "MainView"; }); };
    for (const bool answers : {true, false}) {
        server.requests.clear();
        start();
        // Half the patience passes without an answer. Until there is one, the store refuses to be
        // used and no request goes out, since a request would need the installation's id.
        clock.advance(EncryptedStore::KEYRING_PATIENCE / 2);
        EXPECT_EQ(app->screenName(), "MainView") << "nothing that needs the keyring goes ahead of it";
        EXPECT_THROW(EncryptedLocalStore::getInstance(), std::logic_error);
        EXPECT_THAT(server.requests, testing::IsEmpty());
        // Either the key arrives in time or the other half of the patience runs out; both ways
        // must lead to the first screen.
        if (answers)
            asked.back().resolve(QByteArray(CIPHER_KEY_BYTES, 'k'));
        else
            clock.advance(EncryptedStore::KEYRING_PATIENCE / 2);
        ASSERT_TRUE(firstScreenShows());
        // The id has to survive even without the keyring, or the server would take this for a new
        // installation.
        EXPECT_EQ(requestTo("/applications/update-check").field("computer[uuid]"), installation);

        app->navigate(NavigationScreen::LOGIN);
        EXPECT_EQ(app->screen<LoginView>().inp_user.text(), "learner");
        // The password is kept under the keyring's key alone.
        EXPECT_EQ(app->screen<LoginView>().inp_password.text(), answers ? "secret" : "");
        signIn();
        EXPECT_EQ(app->screenName(), "LibraryView");
    }
    EXPECT_EQ(asked.size(), 2U) << "one question to the keyring in each run";
}

TEST_F(Account, AnOutageIsNotBlamedOnThePasswordAndSignsALearnerOfThisMachineInOfflineAtOnce)
{
    start();
    signIn();
    server.refuseConnections();
    // The monitor has not noticed the outage yet, so the sign-in itself has to find out that the
    // server cannot be reached.
    ASSERT_TRUE(app->get<TabletModel>().apiMonitor->available());
    signIn("stranger");
    EXPECT_THAT(app->screen<LoginView>().inp_user.errors(),
                ElementsAre("Unable to connect, please check your internet and try again."));
    // This learner is known on the machine, so a wrong password can be told from an outage; for
    // the stranger above it could not.
    signIn("learner", "guess");
    EXPECT_THAT(app->screen<LoginView>().inp_user.errors(), ElementsAre("Incorrect username or password combination."));

    signIn();
    EXPECT_EQ(app->screenName(), "LibraryView");
    EXPECT_TRUE(app->get<VelmoraModel>().offlineMode());
    // Signed in offline there is a user but no session, because the server starts the sessions.
    EXPECT_FALSE(app->get<VelmoraModel>().currentSession);
}

TEST_F(Account, ASignUpMarksRefusedFieldsAndThenSignsInWithWhatWasSubmitted)
{
    // Refuses the form with one error for each of two fields; the names in it decide which input
    // is marked.
    server.replies["/users/register"].body =
        R"({"error": {"type": "FormValidationError", "code": 1, "message": "m", "extra": [
        {"field": "email", "errorCode": "taken", "errorMessage": "In use"},
        {"field": "password", "errorCode": "short", "errorMessage": "Too short"}]}})";
    start();
    app->navigate(NavigationScreen::REGISTER);
    RegistrationView& form = app->screen<RegistrationView>();
    EXPECT_EQ(form.privacy.address(), QUrl(server.url("/about/privacy-policy?app=1&hideHeader=1")));
    form.btn_register.click();
    ASSERT_TRUE(eventually([&] { return !form.box_loading.visible(); }));
    EXPECT_THAT(form.inp_email.errors(), ElementsAre("In use"));
    EXPECT_THAT(form.inp_password.errors(), ElementsAre("Too short"));

    // Without the prepared refusal the server gives its usual reply, so the second attempt goes
    // through.
    server.replies.erase("/users/register");
    form.inp_username.edit("learner");
    form.btn_register.click();
    // The old marks go with the click, before the answer is in.
    EXPECT_TRUE(form.inp_email.errors().isEmpty());
    // Edited while the request is on its way. The sign-in that follows must use the name that was
    // submitted, not the one now in the field.
    form.inp_username.edit("second thoughts");
    ASSERT_TRUE(eventually([&] {
        // Waiting alone does not move the test clock, so each look also lets the timers that are
        // due run.
        clock.advance(0ms);
        return app->screenName() == "LibraryView";
    }));
    EXPECT_EQ(requestTo("/auth/start-session").field("login"), "learner");
}

} // namespace
} // namespace velmora
