/*
 * Lets a scripted server play a lesson service that means harm, and checks what reaches names,
 * paths, the log and memory. The first test sends control and direction characters; the second
 * sends input just over the size limits at each stage, from reply to package to score. Requests go
 * through the services of `DataContext`, while packages and scores are passed to their parsers
 * directly.
 */
#include "app/data/DataContext.h"
#include "app/data/TemporaryStorage.h"
#include "app/data/packages/VMAFactory.h"
#include "notation/musicxml/Limits.h"
#include "notation/musicxml/MusicXMLParser.h"
#include "platform/core/ManualClock.h"
#include "platform/io/Zlib.h"
#include "platform/net/ScriptedServer.h"

namespace velmora {
namespace {

using testing::HasSubstr;

/// What a lesson service that lies on purpose may send, and what it must not achieve.
struct HostileServiceTest : testing::Test {
    template <typename T>
    static std::string failureOf(const Promise<T>& promise)
    {
        eventually([&] { return !promise.isPending(); });
        return promise.failure() ? promise.failure()->message() : "";
    }

    TemporaryStorage storage;
    ManualClock clock;
    ScriptedServer server;
    // Needs the server's address, so `server` has to be declared above it.
    DataContext app{server.url()};
    ILessonService& lessons = app.get<ILessonService>();
};

TEST_F(HostileServiceTest, OutsideTextStaysOnOneLineAndInItsOrder)
{
    // The escapes stay as they are in the raw string and are decoded by the JSON parser. U+202E
    // and U+2067 alter the reading direction and U+0007 is the bell; these vanish, while a run of
    // line breaks, tabs and spaces becomes one space.
    server.fallback.body = R"({"Lessons": [{"detail": "detailedLibrary", "id": 12, "type": "song",
        "name": "Evil\u202Eexe.txt\nSecond row", "tileTextA": "\u2067A\r\n\tB", "artist": {"name": "Tr\u0007ad."},
        "coverArt": {"filename": "cover\u202E\ngnp.exe", "attachedType": "lesson", "attachedId": 12}}]})";
    const auto lesson = std::dynamic_pointer_cast<LibraryLesson>(awaited(lessons.getList({})).lessons.at(0));
    ASSERT_TRUE(lesson);
    EXPECT_EQ(lesson->name, "Evilexe.txt Second row");
    EXPECT_EQ(lesson->tileTextA, "A B");
    EXPECT_EQ(lesson->artist->name, "Trad.");
    // The file name is cleaned like the titles before it becomes part of a path.
    EXPECT_EQ(lesson->coverArtAsset->file(), storage.path("assets/lesson-12/cover gnp.exe"));

    VelmoraLogger::log("Lesson \"x\n 2026-01-01 00:00:00.000 [ERROR] forged\"");
    // The pattern has to match the whole log, so the forged entry must stay in the same line and
    // nothing else may have been logged.
    EXPECT_THAT(storage.log(), testing::MatchesRegex("[^\n]* .INFO. Lesson \"x 2026-01-01 [^\n]* forged\"\n"));
}

TEST_F(HostileServiceTest, EveryReplyPackageAndScoreHasALimitFittedToIt)
{
    // The padding is white space, which JSON allows, so size is the one thing wrong with this
    // reply.
    server.fallback.body = R"({"Lessons": [)" + QByteArray(HttpClient::MAX_REPLY_BYTES, ' ') + "]}";
    EXPECT_THAT(failureOf(lessons.getList({})), HasSubstr("Connection Error: The reply is larger than 4194304 bytes"));
    // Two bytes arrive and then the reply stalls. The clock is not advanced, so no timeout can end
    // it, and the refusal has to come from the announced length.
    server.fallback = {.body = "{}", .missingBytes = HttpClient::MAX_REPLY_BYTES, .stalls = true};
    EXPECT_THAT(failureOf(lessons.getList({})), HasSubstr("larger than"));

    const auto elements = [](std::size_t count) {
        QByteArray xml = "<l>";
        for (std::size_t element = 0; element < count; ++element)
            xml += "<a/>";
        return xml + "</l>";
    };
    // The root counts too: 399'998 children make 399'999 elements, which are accepted, and one
    // more makes 400'000, which are not.
    EXPECT_NO_THROW(VMAFactory::createVMALessonFromVMAData(Zlib::deflate(elements(399'998))));
    EXPECT_THROW(VMAFactory::createVMALessonFromVMAData(Zlib::deflate(elements(399'999))), XmlError);

    // The tags take the text past the limit, whatever its value is.
    const QByteArray score = "<score-partwise>" + QByteArray(notation::Limits::SCORE_BYTES, ' ') + "</score-partwise>";
    EXPECT_THROW(notation::MusicXMLParser().parse(score.toStdString()), notation::EngravoParseError);
    EXPECT_THROW(XmlDocument::parse(elements(10).toStdString(), 10), XmlError);
    writeFileAtomically(storage.path("score.musicxml"), score);
    EXPECT_THROW(readFile(storage.path("score.musicxml"), notation::Limits::SCORE_BYTES), FileError);
}

} // namespace
} // namespace velmora
