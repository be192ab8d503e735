/*
 * Exercises what is kept on disk: an object store faced with damaged files, failed saves and
 * sudden kills, encryption bound to a key and a name, an encrypted store whose key comes from a
 * keyring or a file, and password hashes. The store tests reopen the same place with a fresh
 * store, so that what they read comes from disk and not from the writer's memory. Problems
 * reported through the fixture's handler gather in one list, which several tests compare with the
 * trouble they caused.
 */
#include "platform/core/ManualClock.h"
#include "platform/io/Crypto.h"
#include "platform/io/EncryptedStore.h"
#include "platform/io/Files.h"

#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <set>

namespace velmora {
namespace {

using testing::HasSubstr;

// The order of the members matters: `path` is made from `folder`, and `note` writes to `problems`.
// As `note` captures the fixture, no store may use it after the test.
struct StoreTest : testing::Test {
    ObjectStore open() { return {path, note}; }

    QTemporaryDir folder;
    QString path = folder.filePath("Store.json");
    std::vector<std::string> problems;
    ProblemHandler note = [this](const QString& message) { problems.push_back(message.toStdString()); };
};

TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndNeverOverwritten)
{
    // These are an empty file, JSON that breaks off, bytes that are not UTF-8, and valid JSON
    // whose root is an array instead of an object.
    const QByteArrayList damaged{"", R"({"values": [1, 2)", "\xff\xfe garbage", "[]"};
    for (const QByteArray& contents : damaged) {
        writeFileAtomically(path, contents);
        ObjectStore store = open();
        store.set("a", 1);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(open().get<int>("a"), 1);
    }

    // One problem for each damaged file also means that reopening the store just saved reported
    // nothing.
    EXPECT_EQ(std::ssize(problems), damaged.size());
    QByteArrayList kept;
    // The entries come sorted by name, so the comparison below also requires the names given to
    // files set aside to sort in the order in which they were made.
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList({"*.unreadable*"}))
        kept.append(readFile(file.filePath()));
    EXPECT_EQ(kept, damaged);
}

TEST_F(StoreTest, AFailedSaveIsReportedAndLeavesTheOldFileWhole)
{
    ObjectStore store = open();
    store.set("text", QString("old"));
    store.flush();
    store.set("text", QString(1000, 'n'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes. Keeping the hard limit lets the usual one be
    // restored afterwards.
    const rlimit nearlyFull{100, usual.rlim_max};
    // The default action of this signal would end the process. Once it is ignored, a write beyond
    // the limit fails with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool saved = store.flush();
    // Restored before any expectation is checked, so that the limit affects nothing but the one
    // save.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_THAT(problems, testing::ElementsAre(HasSubstr("Could not save")));
    EXPECT_EQ(open().get<QString>("text"), "old");
    // No value is set again here: the failed save must have kept the new text ready for the next
    // attempt.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(open().get<QString>("text").size(), 1000);
}

TEST_F(StoreTest, EachSaveWritesItsListsAsTheyNowAre)
{
    using Lists = std::vector<std::vector<QString>>;
    ObjectStore store = open();
    // One store lives through all five saves, so anything it wrongly reused from an earlier one
    // would show. The steps change an item in the middle, drop one from the front, append some,
    // and empty and refill whole lists.
    for (const Lists& lists : {Lists{{"a", "b", "c"}, {"x"}}, Lists{{"a", "B", "c"}, {"x"}}, Lists{{"b", "c"}, {}},
                               Lists{{"b", "c", "d", ""}, {"x"}}, Lists{{}, {"x", "y"}}}) {
        store.set("first", lists[0]);
        store.set("second", lists[1]);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(open().get<std::vector<QString>>("first"), lists[0]);
        EXPECT_EQ(open().get<std::vector<QString>>("second"), lists[1]);
    }
}

TEST_F(StoreTest, AProcessKilledWhileSavingLeavesAWholeStore)
{
    constexpr std::size_t LENGTH = 2000;
    // Every element carries the number of its save, so a file mixed from two saves would show as
    // unequal elements.
    const auto saveOf = [](ObjectStore& store, int generation) {
        store.set("values", std::vector<int>(LENGTH, generation));
        store.flush();
    };
    // Kills are spread over a few saves' time, so that some land before, some inside and some after a save.
    const auto started = std::chrono::steady_clock::now();
    // These saves give the first round a whole file to find, and their duration sets the range of
    // the delays. Their negative numbers belong to no round: -1 / 1000 is 0, while rounds count
    // from 1.
    for (ObjectStore store = open(); const int generation : {-3, -2, -1})
        saveOf(store, generation);
    const auto window =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);

    std::mt19937 random(1);
    std::set<int> survivors;
    for (int round = 0; round < 200; ++round) {
        // The added 1 matters: a delay of 0 would set no timer, and the child would save forever.
        const auto delay = static_cast<useconds_t>(1 + random() % window.count());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block, so it reaches neither the checks below nor the
        // fixture's destructor.
        if (child == 0) {
            ObjectStore store = open();
            // The default action of this timer's signal kills the process wherever it then is.
            ualarm(delay, 0);
            for (int generation = 1;; ++generation)
                saveOf(store, (round + 1) * 1000 + generation);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto values = open().get<std::vector<int>>("values");
        ASSERT_EQ(values.size(), LENGTH);
        ASSERT_EQ(values, std::vector<int>(LENGTH, values.front()));
        // In round 4 the child writes 5001, 5002 and so on. If 5002 survives, 5002 / 1000 equals
        // round + 1 and 2 is noted; if 4003 is still there from the round before, 0 is noted.
        survivors.insert(values.front() / 1000 == round + 1 ? values.front() % 1000 : 0);
    }
    // A child's list of problems dies with it, so this speaks for the parent's reopenings: none of
    // them met a damaged file.
    EXPECT_THAT(problems, testing::IsEmpty());
    // 0 stands for a store untouched by its round, 1 for its first save, and so on.
    EXPECT_TRUE(survivors.contains(0) && survivors.contains(1) && survivors.contains(2))
        << testing::PrintToString(survivors);
}

TEST_F(StoreTest, SecretsAreBoundToTheirKeyAndName)
{
    const QByteArray key = randomBytes(CIPHER_KEY_BYTES);
    const QByteArray sealed = encrypt(key, "name", "secret");
    EXPECT_EQ(decrypt(key, "name", sealed), "secret");
    // Sealing the same text twice must give different bytes, so equal secrets cannot be recognised
    // by comparing them.
    EXPECT_NE(encrypt(key, "name", "secret"), sealed);
    EXPECT_FALSE(decrypt(key, "other", sealed));
    EXPECT_FALSE(decrypt(randomBytes(CIPHER_KEY_BYTES), "name", sealed));
    // Flips one bit in each byte in turn, and tries each shorter beginning from the empty one to
    // the one lacking a single byte.
    for (qsizetype index = 0; index < sealed.size(); ++index) {
        QByteArray changed = sealed;
        changed[index] = static_cast<char>(changed[index] ^ 1);
        EXPECT_FALSE(decrypt(key, "name", changed));
        EXPECT_FALSE(decrypt(key, "name", sealed.first(index)));
    }
}

TEST_F(StoreTest, ItemsSurviveAKeyringThatComesAndGoes)
{
    // Both keyrings answer at once, which is why `opened` can take the result without waiting.
    const Keyring answering = [key = randomBytes(CIPHER_KEY_BYTES)] {
        return Promise<std::optional<QByteArray>>::resolved(key);
    };
    const Keyring silent = [] { return Promise<std::optional<QByteArray>>::resolved(std::nullopt); };
    const auto opened = [&](const QDir& in, const Keyring& keyring) {
        return EncryptedStore::open(in, keyring, note).value().value();
    };

    const QDir begunWith(folder.filePath("with"));
    opened(begunWith, answering)->setItem("id", "first");
    EXPECT_FALSE(begunWith.exists("Key.json"));
    // A silent run must not disturb items sealed with the keyring's key: its own value under the
    // same name is gone from view once the keyring answers again.
    opened(begunWith, silent)->setItem("id", "for the time being");
    EXPECT_EQ(opened(begunWith, answering)->getItem("id"), "first");
    // What is no secret from the service reads the same on a silent run, and a keyring that comes back keeps its own.
    opened(begunWith, answering)->setLastingItem("install", "same");
    EXPECT_EQ(opened(begunWith, silent)->getItem("install"), "same");
    EXPECT_TRUE(opened(begunWith, answering)->isKeyInKeyring());
    EXPECT_EQ(opened(begunWith, answering)->getItem("id"), "first");

    const QDir begunWithout(folder.filePath("without"));
    opened(begunWithout, silent)->setLastingItem("id", "first");
    EXPECT_FALSE(begunWithout.exists("KeyringItems.json"));
    // A folder begun without a keyring stays with its key file even when a keyring answers later;
    // otherwise the item already stored would become unreadable.
    const auto later = opened(begunWithout, answering);
    EXPECT_FALSE(later->isKeyInKeyring());
    EXPECT_EQ(later->getItem("id"), "first");
    EXPECT_FALSE(QFile::permissions(begunWithout.filePath("Key.json")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(StoreTest, TheKeyringIsAwaitedWithoutWaitingAndOnlyForItsPatience)
{
    ManualClock clock;
    const QDir in(folder.filePath("store"));
    std::vector<Deferred<std::optional<QByteArray>>> asked;
    // Each opening adds one unanswered request, so `asked.back()` belongs to the latest.
    const Keyring pending = [&] { return asked.emplace_back().promise(); };
    const QByteArray key = randomBytes(CIPHER_KEY_BYTES);

    const auto answered = EncryptedStore::open(in, pending, note);
    clock.advance(EncryptedStore::KEYRING_PATIENCE - 1s);
    ASSERT_TRUE(answered.isPending());
    asked.back().resolve(key);
    ASSERT_FALSE(answered.isPending());
    answered.value().value()->setItem("id", "kept");
    clock.advance(1h);
    EXPECT_TRUE(answered.value().value()->isKeyInKeyring()) << "the patience ended with the answer";

    const auto silent = EncryptedStore::open(in, pending, note);
    clock.advance(EncryptedStore::KEYRING_PATIENCE);
    ASSERT_FALSE(silent.isPending());
    EXPECT_FALSE(silent.value().value()->isKeyInKeyring());
    asked.back().resolve(key);
    EXPECT_FALSE(silent.value().value()->isKeyInKeyring()) << "a late answer is not heard";
    // The item was stored under the keyring's key, so this store, which has gone on without it,
    // must not find it.
    EXPECT_FALSE(silent.value().value()->getItem("id"));

    // A refusal settles the opening at once; the clock is not moved here.
    const auto refused = EncryptedStore::open(in, pending, note);
    asked.back().reject(std::runtime_error("The keyring went away"));
    EXPECT_FALSE(refused.value().value()->isKeyInKeyring());
    EXPECT_EQ(asked.size(), 3U);
}

TEST(Crypto, PasswordHashesAreStandardPbkdf2)
{
    // The test vector of RFC 7914, cut to 32 bytes.
    const QByteArray key = QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    // A hash reads scheme, iterations, salt and key, parted by `$`, with the last two in Base64.
    const QString tail = '$' + QByteArray("salt").toBase64() + '$' + key.toBase64();
    EXPECT_TRUE(passwordMatches("passwd", "pbkdf2-sha256$1" + tail));
    // A wrong count must fail to match, and two thousand million iterations must be turned down
    // without being computed, or the test would hardly end. Zero iterations, an empty salt and
    // key, and an unknown scheme are refused too.
    for (const QString& hash : QStringList{"pbkdf2-sha256$2" + tail, "pbkdf2-sha256$2000000000" + tail,
                                           "pbkdf2-sha256$0" + tail, "pbkdf2-sha256$1$$", "other$1" + tail, ""})
        EXPECT_FALSE(passwordMatches("passwd", hash)) << hash.toStdString();
}

} // namespace
} // namespace velmora
