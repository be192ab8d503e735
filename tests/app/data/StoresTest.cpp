/*
 * Tests the stores on disk, offline sign-in, the log, the session model and the command map. Most
 * tests change stored objects, save, call storage.restart() to drop the instances in memory, and
 * read everything again. Several also inspect or damage the files themselves, to check what is
 * written and how a store copes with bad content. Timed work runs on a ManualClock, which has to
 * exist before the work is started.
 */
#include "app/data/CommandMap.h"
#include "app/data/TemporaryStorage.h"
#include "app/data/events/ApplicationEvents.h"
#include "app/data/models/VelmoraModel.h"
#include "app/data/service/APIError.h"
#include "app/data/stores/LocalAuthService.h"
#include "app/data/stores/OfflineCredential.h"
#include "platform/core/ManualClock.h"

#include <QDirIterator>

namespace velmora {
namespace {

using testing::HasSubstr;

// What OfflineCredential::digestOf gives for "secret", as the first test asserts before relying on
// it.
constexpr const char* DIGEST_OF_SECRET = "5eb65d433a752f20d1da4eb86c784c8a";

struct StoresTest : testing::Test {
    // Asks for the instance on each use, since restart() discards it and a kept reference would
    // dangle.
    static LocalUserProfileDAO& profiles() { return LocalUserProfileDAO::getInstance(); }
    static VMALessonInstallDAO& installs() { return VMALessonInstallDAO::getInstance(); }

    /// 0 for success.
    static int signInCode(const QString& login, const QString& password)
    {
        // Relies on the promise being settled: without a value, its failure is read at once. 2001
        // means that no profile matches the login, 2002 that the password is not accepted.
        const auto reply = offlineSignIn(login, password);
        return reply.value() ? 0 : reply.failure()->as<APIError>()->errorID;
    }

    /// Settled: the password is compared in the background, which here is the clock's next turn.
    static Promise<StartSessionReply> offlineSignIn(const QString& login, const QString& password)
    {
        // Made before the call so that the comparison is queued on it, and gone on return, so the
        // promise has to be settled by then.
        ManualClock clock;
        auto reply = LocalAuthService().startSession(login, password);
        clock.advance(0ms);
        return reply;
    }

    // Looks through every file below the storage directory for each secret, as it stands and as
    // the base64 of the secret alone. Secrets must not be empty, as every file contains the empty
    // text.
    void expectNowhereOnDisk(const QByteArrayList& secrets) const
    {
        // Without the Hidden flag the iterator would pass over dot files.
        for (QDirIterator files(storage.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QByteArray contents = readFile(files.next());
            for (const QByteArray& secret : secrets)
                EXPECT_FALSE(contents.contains(secret) || contents.contains(secret.toBase64())) << contents.data();
        }
    }

    TemporaryStorage storage;
};

TEST_F(StoresTest, ARememberedLoginWorksOfflineAndIsNowhereInTheClear)
{
    // The saved password is written only when there is a keyring to supply its key.
    storage.useKeyring();
    const auto user = storage.addUser(7, "Learner");
    user->password = OfflineCredential::digestOf("secret");
    ASSERT_EQ(user->password, DIGEST_OF_SECRET);
    user->localUserProfile()->savedPassword = "secret";
    user->localUserProfile()->lessonCatalog = {.courses = {{{.id = 1, .name = "First"}, {12, 13}}}};
    // Saving turns the plain digest into a salted, slow credential, on the user object in memory
    // too. The second save must leave that as it is, as deriving it again would lock the user out.
    profiles().save();
    const QString credential = user->password;
    EXPECT_TRUE(credential.startsWith("pbkdf2-sha256$600000$"));
    profiles().save();
    EXPECT_EQ(user->password, credential);
    const QString installation = LocalAuthService().computerUUID();
    expectNowhereOnDisk({"secret", DIGEST_OF_SECRET, installation.toUtf8()});

    storage.restart();
    EXPECT_EQ(LocalAuthService().computerUUID(), installation);
    EXPECT_EQ(profiles().getByUserId(7)->savedPassword, "secret");
    {
        // Goes through sign-in step by step: before the clock's turn the promise has neither value
        // nor failure, and the turn settles it.
        ManualClock clock;
        const auto pending = LocalAuthService().startSession("learner", "secret");
        EXPECT_FALSE(pending.value() || pending.failure()) << "the window thread does not wait for the comparison";
        clock.advance(0ms);
        EXPECT_TRUE(pending.value());
    }
    // Letter case in the login does not matter, and the email serves as a login as well.
    const StartSessionReply reply = offlineSignIn("lEARNER", "secret").value().value();
    EXPECT_EQ(reply.user, profiles().getByUserId(7)->user);
    EXPECT_EQ(reply.lessonCatalog.getCourse(1)->lessons, (std::vector<unsigned>{12, 13}));
    // No server took part, so there is no session.
    EXPECT_FALSE(reply.apiSession);
    EXPECT_EQ(signInCode("learner@example.test", "wrong"), 2002);
    EXPECT_EQ(signInCode("nobody", "secret"), 2001);

    // An emptied password must also replace the stored one, or "secret" would return after the
    // restart.
    profiles().getByUserId(7)->savedPassword = "";
    profiles().save();
    storage.restart();
    EXPECT_EQ(profiles().getByUserId(7)->savedPassword, "");
}

TEST_F(StoresTest, OldAndIncompleteProfilesAreReadSafely)
{
    storage.useKeyring();
    // Written before the profiles are first used, because that is when the store reads its file.
    // Of the six entries, the one without a user, the bare 7 and the lone User are dropped, which
    // leaves three.
    writeFileAtomically(storage.path("stores/UserProfiles.json"), R"({"values": [
        {"$type": "LocalUserProfile"}, 7, {"$type": "User", "id": 9},
        {"$type": "LocalUserProfile", "user": {"$type": "User", "id": 1}},
        {"$type": "LocalUserProfile", "user": {"$type": "User", "id": 2, "email": "shared"}},
        {"$type": "LocalUserProfile", "savedPassword": "secret", "user": {"$type": "User", "id": 3, "username": "old",
            "email": "shared", "password": "5eb65d433a752f20d1da4eb86c784c8a"}}]})");

    EXPECT_EQ(profiles().values().size(), 3U);
    // Users 1 and 2 have no username, and an empty login must not match them.
    EXPECT_EQ(signInCode("", ""), 2001);
    // Users 2 and 3 share this email, and user 2 has no password. The password of user 3 does not
    // open it.
    EXPECT_EQ(signInCode("shared", "secret"), 2002);
    // The stored digest is not accepted in place of the password it was made from.
    EXPECT_EQ(signInCode("old", DIGEST_OF_SECRET), 2002);
    EXPECT_EQ(signInCode("old", "secret"), 0);
    // The file above held both in the clear; by now neither is left, yet the saved password can
    // still be read after the restart.
    expectNowhereOnDisk({"secret", DIGEST_OF_SECRET});
    storage.restart();
    EXPECT_EQ(profiles().getByUserId(3)->savedPassword, "secret");
}

TEST_F(StoresTest, WithoutAKeyringThePasswordIsNeverWrittenAndTheLogIsPrivate)
{
    const auto user = storage.addUser(7, "Learner");
    user->password = OfflineCredential::digestOf("secret");
    user->localUserProfile()->savedPassword = "secret";
    // As an older run kept it, encrypted under the key file beside it.
    EncryptedLocalStore::getInstance().setItem("SavedPassword-7", "secret");
    // Also removes the item put there above, since without a keyring the password is kept in
    // memory only.
    profiles().save();
    // Makes sure that there is a log file whose permissions can be checked.
    VelmoraLogger::log("signed in");

    EXPECT_EQ(profiles().getByUserId(7)->savedPassword, "secret");
    EXPECT_FALSE(readFile(storage.path("encrypted/Items.json")).contains("SavedPassword"));
    constexpr auto OTHERS = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(VelmoraLogger::getInstance().logFile) & OTHERS);
    storage.restart();
    EXPECT_EQ(profiles().getByUserId(7)->savedPassword, "");
    // Offline sign-in needs the stored credential, not the saved password, so it works although
    // that is gone.
    EXPECT_EQ(signInCode("learner", "secret"), 0);
}

TEST_F(StoresTest, UnsetValuesSurviveARestart)
{
    // Picks values that JSON has no form for, or that are easily confused: infinity, the NaN of an
    // unset score, the largest 32-bit id, a date with milliseconds, and an empty mode beside null
    // hands. The second record is left wholly unset.
    PracticeRecord record;
    record.date = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123);
    record.mode = "";
    record.duration = Infinity;
    record.user_id = 4'294'967'295;
    storage.addUser()->localUserProfile()->practiceRecords = {record, {}};
    profiles().save();
    storage.restart();

    const auto profile = profiles().getByUserId(7);
    const PracticeRecord& read = profile->practiceRecords.at(0);
    EXPECT_EQ(read.date, record.date);
    EXPECT_EQ(read.duration, Infinity);
    EXPECT_EQ(read.user_id, record.user_id);
    EXPECT_TRUE(std::isnan(read.noteScore));
    EXPECT_TRUE(read.hands.isNull());
    EXPECT_FALSE(read.mode.isNull());
    EXPECT_FALSE(profile->practiceRecords.at(1).date.isValid());
    EXPECT_FALSE(profile->lessonCatalog);
}

TEST_F(StoresTest, AddingReplacesByKeyAndMovesToTheEnd)
{
    storage.addUser(1);
    storage.addUser(2);
    // User 1 is stored again under the same id, so the order goes from 1, 2 to 2, 1 and the size
    // stays at two.
    const auto again = storage.addUser(1);
    ASSERT_EQ(profiles().values().size(), 2U);
    EXPECT_EQ(profiles().values().back()->user, again);

    // The clone has a list of its own: removing from it leaves the original as it was, and a
    // second removal finds nothing.
    const auto copy = profiles().clone();
    EXPECT_TRUE(copy->deprecateValue(again->localUserProfile()));
    EXPECT_FALSE(copy->deprecateValue(again->localUserProfile()));
    EXPECT_TRUE(profiles().getByUserId(1));
}

TEST_F(StoresTest, AnAggregateFollowsTheInstallRecordsOfItsLesson)
{
    using enum LessonInstallStatus;
    const auto cover = std::make_shared<AssetMetadata>();
    cover->setUrl("https://example.test/c.png");
    // getByHeader makes the record when the store has none for that lesson and version, whereas
    // getById at the end only looks.
    const auto third = installs().getByHeader({.coverArt = cover, .version = {.lessonId = 12, .versionNumber = 3}});
    const auto fifth = installs().getByHeader({.version = {.lessonId = 12, .versionNumber = 5}});
    // A record that names no lesson is turned away.
    EXPECT_FALSE(installs().addOrUpdateValue(std::make_shared<VMALessonInstall>()));

    LessonInstallAggregate& aggregate = installs().getLessonInstallAggregate(12);
    std::vector<std::shared_ptr<VMALessonInstall>> newestSeen;
    // Notes the newest installed version at each event. Version 5 is installed, then 3 is, and 5
    // is still the newest. Setting 3 to the status it has raises no event. Once 5 is downloading,
    // 3 is the newest installed: hence fifth, fifth, third.
    const Connection listener = aggregate.listen(LessonInstallEvent::STATUS_CHANGED,
                                                 [&] { newestSeen.push_back(aggregate.newestInstalledVersion()); });
    fifth->setStatus(INSTALLED);
    third->setStatus(INSTALLED);
    third->setStatus(INSTALLED);
    fifth->setStatus(DOWNLOADING);
    EXPECT_EQ(newestSeen, (std::vector{fifth, fifth, third}));
    EXPECT_EQ(aggregate.lastActiveInstallStatus(), DOWNLOADING);
    // Saving one record writes the others as well, as version 3 and its cover are read back below.
    fifth->save();

    storage.restart();
    // Without a version number the lookup gives version 5, the one that was downloading.
    EXPECT_EQ(installs().getById(12)->status(), DOWNLOADING);
    EXPECT_TRUE(std::isnan(installs().getById(12)->percentComplete()));
    EXPECT_EQ(installs().getById(12, 3)->header.coverArt->url(), cover->url());
    EXPECT_FALSE(installs().getById(12, 4));
}

TEST_F(StoresTest, DamagedAndUnwritableStoresAreLoggedAndCarryOn)
{
    // The text breaks off inside the list, so the store starts out empty and logs an error.
    writeFileAtomically(storage.path("stores/VMALessonInstall.json"), "{\"values\": [");
    EXPECT_TRUE(installs().values().empty());
    EXPECT_THAT(storage.log(), HasSubstr("[ERROR] Could not read the store"));

    // A file in the folder's place stops even the superuser.
    QDir(storage.path("stores")).removeRecursively();
    writeFileAtomically(storage.path("stores"), "");
    // The save fails, but the profile stays usable in memory.
    EXPECT_TRUE(storage.addUser()->localUserProfile());
    EXPECT_THAT(storage.log(), HasSubstr("[ERROR] Could not save the store"));

    // With nowhere to write the log, its lines go to the console.
    storage.restart();
    const QString logFile = VelmoraLogger::getInstance().logFile;
    // A directory in its place keeps the log file from being opened.
    ASSERT_TRUE(QFile::remove(logFile) && QDir().mkpath(logFile));
    testing::internal::CaptureStderr();
    VelmoraLogger::log("Nowhere to go", LogLevel::ERROR);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("[ERROR] Nowhere to go\n"));
}

TEST_F(StoresTest, TheLogAppendsAndClosesWhenIdle)
{
    // Made before the first line is logged, so that the idle time is counted on this clock.
    ManualClock clock;
    VelmoraLogger::log("earlier run");
    storage.restart();
    VelmoraLogger::log("first", LogLevel::WARN);
    EXPECT_THAT(storage.log(), testing::MatchesRegex("[-0-9]+ [0-9:.]+ .INFO. earlier run\n.* .WARN. first\n"));

    // An open file follows a rename; only a new opening makes the log file again.
    QFile::rename(VelmoraLogger::getInstance().logFile, storage.path("moved"));
    // Eight seconds pass in all, but no more than four between lines, and each line starts the
    // idle time again. The file stays open and these lines go to the moved one.
    for (int line = 0; line < 2; ++line) {
        clock.advance(4s);
        VelmoraLogger::log("same opening");
    }
    EXPECT_EQ(storage.log(), "");
    // Six seconds without a line are enough to close the file, so the next line makes a new one.
    clock.advance(6s);
    VelmoraLogger::log("reopened");
    VelmoraLogger::getInstance().shutdown();
    // After shutdown a line is discarded and does not open the file again.
    VelmoraLogger::log("dropped");
    EXPECT_THAT(storage.log(), testing::EndsWith("reopened\n"));
}

TEST(VelmoraModelTest, EachSignInReplacesTheWholeOfTheLast)
{
    EventBus bus;
    VelmoraModel model(bus);
    int changes = 0;
    const Connection listener = bus.listen(VelmoraEvent::OFFLINE_MODE_CHANGED, [&] { ++changes; });

    // Of these four sign-ins, two change the mode: the first offline one and the last online one.
    // Signing in offline twice running raises no second event, and the session of the first
    // sign-in must be gone.
    model.signInOnline({1, "token of A"}, std::make_shared<User>(), {});
    model.signInOffline(std::make_shared<User>(), {});
    model.signInOffline(std::make_shared<User>(), {});
    EXPECT_FALSE(model.currentSession);
    model.signInOnline({2, "token"}, std::make_shared<User>(), {});
    EXPECT_FALSE(model.offlineMode());
    EXPECT_EQ(changes, 2);
}

TEST(CommandMapTest, RunsAnOnOrOfflineCommandThroughItsOwnEntry)
{
    // Has both entries and notes which one ran. The map must prefer executeOnOrOffline for a
    // command that offers it.
    struct Either : Command, IOnOfflineCmd {
        explicit Either(QString& entry) : entry(entry) {}
        void execute() override { entry += "plain"; }
        void executeOnOrOffline() override { entry += "either"; }
        QString& entry;
    };
    QString entry;
    EventBus bus;
    Injector injector;
    // The command receives this very string by reference, so what it appends can be read here.
    injector.mapValue<QString>(entry);
    CommandMap commands(bus, injector);
    commands.mapEvent<Either>(VelmoraEvent::STARTUP);
    bus.dispatch(VelmoraEvent::STARTUP);
    EXPECT_EQ(entry, "either");
}

} // namespace
} // namespace velmora
