/*
 * Takes one well-formed package and one well-formed reply, spoils them at random and passes them
 * through the readers. `mutated` makes the input, `fuzz` repeats the round and counts refusals,
 * and `use` then calls what a lesson computes on demand, because a bad value may do its harm there
 * and not while reading. File paths are checked as well: whatever the input says, they have to
 * stay inside the asset folder.
 */
#include "app/data/TemporaryStorage.h"
#include "app/data/packages/VMAFactory.h"
#include "app/data/service/JSONSerializer.h"
#include "app/data/service/readers/AccountReaders.h"
#include "app/data/service/readers/LessonReaders.h"
#include "app/data/service/readers/PracticeReaders.h"
#include "app/data/service/readers/ServiceErrorFactory.h"
#include "platform/io/Zlib.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <random>

// Feeds the readers damaged input: a few hundred rounds, or as many as fit in VELMORA_FUZZ_SECONDS for each test.
namespace velmora {
namespace {

constexpr const char* PACKAGE = R"(<l pid="12" type="song" language="en_US" version="3"><title>T</title>
<difficulty>1</difficulty><artists><artist pid="1">A</artist></artists><tempos><tempo type="default">9</tempo></tempos>
<coverArt><asset file="c"/></coverArt><fingerings><fingering pid="1" pitch="60" color="#1d9aa9">1</fingering></fingerings>
<segments><segment pid="101" index="0" hands="Right" trackStart="0"><name>N</name><modes><mode>play</mode></modes>
<syncBlocks><syncBlock pid="1"><syncPoints><syncPoint measure="1" division="0" position="2"/></syncPoints></syncBlock></syncBlocks>
<assets><asset pid="1" file="s" size="9" mime="video/x-flv"><source><url md5="0">u</url></source></asset></assets></segment></segments>
<audioTracks><audio-track tempo="9"><asset file="t" size="1" mime="audio/ogg" bitRate="128"/></audio-track></audioTracks></l>)";

/// Has members for every reader at once.
constexpr const char* REPLY =
    R"({"detail": "%1", "id": 1, "name": "N", "type": "song", "difficulty": 2, "hasVideo": true,
"artist": {"id": 1}, "teacher": {"id": 1}, "coverArt": {"filename": "c", "attachedType": "L", "bytes": 1}, "date": 1,
"segments": [{"id": 1, "index": 0, "modes": ["play"], "scoreAggregate": {"user_id": 0, "time_modified": 1}}],
"Track": [{"id": 1}], "LessonFingering": [{"color": "#fff"}], "similarLessons": [{"id": 2}], "lesson": {"id": 3},
"roles": ["r"], "LessonCourse": [{"id": 1, "lessons": [1]}], "Lesson": [{"difficulty": 1}], "mandatory": 1, "released": 1,
"user_badge": {"time_earned": 1}, "starScore": 1, "total_points": 5, "versionNumber": 1, "language": "en",
"error": {"type": "FormValidationError", "code": 1, "extra": [{"field": "f"}]}})";

struct FuzzTest : testing::Test {
    // `limit` must not be 0, as it is the divisor.
    std::size_t below(std::size_t limit) { return random() % limit; }
    const auto& oneOf(const auto& choices) { return *std::next(std::begin(choices), below(std::size(choices))); }

    /// Mostly swaps values for hostile ones, which keeps the text readable, and now and then breaks the text itself.
    QByteArray mutated(QString text, const QRegularExpression& value, const QStringList& hostile)
    {
        // One to six swaps. The search starts at a random offset and takes the next value after
        // it; if there is none, that swap is skipped.
        for (std::size_t count = 1 + below(6); count > 0; --count)
            if (const auto match = value.match(text, static_cast<qsizetype>(below(text.size()))); match.hasMatch())
                text.replace(match.capturedStart(), match.capturedLength(), oneOf(hostile));
        // One text in four is also damaged as raw bytes, after the swaps.
        return below(4) == 0 ? damaged(text.toUtf8()) : text.toUtf8();
    }

    // Cuts out a stretch, copies a stretch to another place or overwrites one byte. `bytes` must
    // not be empty. A stretch is at most 79 bytes and may be empty, in which case nothing changes;
    // Qt shortens one that runs past the end.
    QByteArray damaged(QByteArray bytes)
    {
        const auto place = static_cast<qsizetype>(below(bytes.size()));
        const auto length = static_cast<qsizetype>(below(80));
        switch (below(3)) {
        case 0:
            return bytes.remove(place, length);
        case 1:
            return bytes.insert(place, bytes.mid(static_cast<qsizetype>(below(bytes.size())), length));
        default:
            return bytes.replace(place, 1, QByteArray(1, static_cast<char>(random())));
        }
    }

    /// Input may be refused with a `runtime_error`; anything else is a fault.
    void fuzz(const auto& readOne)
    {
        // An unset variable reads as 0, so the deadline has passed at once and 300 rounds are run.
        // With a number of seconds set, the rounds go on until the time is up, though at least 300
        // are made.
        const QDeadlineTimer deadline(std::chrono::seconds(qEnvironmentVariableIntValue("VELMORA_FUZZ_SECONDS")));
        int rounds = 0;
        int refused = 0;
        // Stops at the first failed expectation, which keeps the output down to the input that
        // caused it.
        for (; (rounds < 300 || !deadline.hasExpired()) && !HasFailure(); ++rounds) {
            try {
                readOne();
            } catch (const std::runtime_error&) {
                ++refused;
            }
        }
        // If every input were refused, the code behind the parsers would not have been reached at
        // all.
        EXPECT_LT(refused, rounds);
        std::cout << rounds << " inputs, " << refused << " refused\n";
    }

    void use(const Lesson& lesson) const
    {
        lesson.difficultyText();
        // The segments are created without a practice history.
        for (const auto& step : lesson.createUserSegments(nullptr)) {
            step->isComplete();
            step->segment->startingMode();
            for (const auto& block : step->segment->syncBlocks)
                block->durationSeconds();
            for (const auto& asset : step->segment->assets)
                expectInsideAssets(asset->file());
        }
        expectInsideAssets(lesson.vmaVersion().vmaFile());
        if (lesson.coverArtAsset)
            expectInsideAssets(lesson.coverArtAsset->file());
    }

    void expectInsideAssets(const std::optional<QString>& file) const
    {
        // After cleaning, the path must be the asset folder plus exactly two parts, a folder and a
        // file: "assets/lesson-12/x" is cut back to "assets" and passes.
        // "assets/lesson-12/../../x" is cleaned to "x" beside the asset folder, so the remainder
        // differs. The message is evaluated on failure alone, when `file` is known to hold a
        // value.
        EXPECT_TRUE(!file || QDir::cleanPath(*file).section('/', 0, -3) == storage.path("assets"))
            << file->toStdString();
    }

    TemporaryStorage storage;
    // Has the default seed, and every test gets a new fixture, so each run repeats the same
    // sequence of inputs.
    std::mt19937 random;
};

TEST_F(FuzzTest, Packages)
{
    // Matches an attribute's value, which may be empty, or the text following a tag up to the next
    // tag or line end. Tag and attribute names are left whole.
    const QRegularExpression value(R"((?<==")[^"]*|(?<=>)[^<\n]+)");
    const QStringList hostile{"",   "-1",      "1e308", "NaN", "-Infinity", "4294967296", "0x",
                              "..", "../../x", "/",     ":",   "&#0;",      "é"};
    fuzz([&] {
        // One package in ten is damaged again after compression, so that the decompressor gets bad
        // input too.
        const QByteArray package = Zlib::deflate(mutated(PACKAGE, value, hostile));
        // The pointer returned by the factory lives until the end of this statement, long enough
        // for `use`.
        use(*VMAFactory::createVMALessonFromVMAData(below(10) == 0 ? damaged(package) : package));
    });
}

TEST_F(FuzzTest, Replies)
{
    // Matches what follows a colon and a space: a string, a bare word, or an object or array with
    // none of its own kind inside. Nested parts can thus be swapped from the inside outwards in
    // later passes.
    const QRegularExpression value(R"((?<=: )("[^"]*"|\w+|\{[^{}]*\}|\[[^\[\]]*\]))");
    const QStringList hostile{"null",  "[]",      "{}",         "[null]", "[[]]",     "true",      "-1",
                              "1e308", "-8.6e12", "4294967296", R"("")",  R"("NaN")", R"("../x")", R"("\u0000")"};
    const QStringList details{"stub", "studio", "detailedLibrary", "detailedProgress", "detailedStore", "min_overview"};
    fuzz([&] {
        const QJsonValue reply =
            JSONSerializer::deserialize(mutated(QString(REPLY).arg(oneOf(details)), value, hostile));
        // The readers run in turn on the same reply. One that throws ends the round, so those
        // after it are reached just with replies the earlier ones accept.
        ServiceErrorFactory::deserialize(reply["error"]).message();
        UserFactory::deserializeAuthUser(reply).level();
        LessonCatalogFactory::deserialize(reply).noneBootcampCourses();
        ApplicationVersionFactory::unpack(reply);
        BadgeFactory::deserializeBadge(reply);
        Form form;
        PracticeRecordFactory::packURLVariables(form, 0, PracticeRecordFactory::deserializePracticeRecord(reply));
        expectInsideAssets(LessonFactory::deserializeVMALessonVersion(reply).vmaFile());
        use(*LessonFactory::deserializeLesson(reply));
        use(*LessonCourseFactory::deserializeLessonCourseLesson(reply).lesson);
    });
}

} // namespace
} // namespace velmora
