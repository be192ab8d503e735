#include "app/data/DataContext.h"
#include "app/data/TemporaryStorage.h"
#include "platform/core/ManualClock.h"
#include "platform/net/ScriptedServer.h"

namespace velmora {
namespace {

using testing::HasSubstr;

/// What a lesson service that lies on purpose may send, and what it must not achieve.
struct HostileServiceTest : testing::Test {
    TemporaryStorage storage;
    ManualClock clock;
    ScriptedServer server;
    DataContext app{server.url()};
    ILessonService& lessons = app.get<ILessonService>();
};

TEST_F(HostileServiceTest, OutsideTextStaysOnOneLineAndInItsOrder)
{
    server.fallback.body = R"({"Lessons": [{"detail": "detailedLibrary", "id": 12, "type": "song",
        "name": "Evil\u202Eexe.txt\nSecond row", "tileTextA": "\u2067A\r\n\tB", "artist": {"name": "Tr\u0007ad."},
        "coverArt": {"filename": "cover\u202E\ngnp.exe", "attachedType": "lesson", "attachedId": 12}}]})";
    const auto lesson = std::dynamic_pointer_cast<LibraryLesson>(awaited(lessons.getList({})).lessons.at(0));
    ASSERT_TRUE(lesson);
    EXPECT_EQ(lesson->name, "Evilexe.txt Second row");
    EXPECT_EQ(lesson->tileTextA, "A B");
    EXPECT_EQ(lesson->artist->name, "Trad.");
    EXPECT_EQ(lesson->coverArtAsset->file(), storage.path("assets/lesson-12/cover gnp.exe"));

    VelmoraLogger::log("Lesson \"x\n 2026-01-01 00:00:00.000 [ERROR] forged\"");
    EXPECT_THAT(storage.log(), testing::MatchesRegex("[^\n]* .INFO. Lesson \"x 2026-01-01 [^\n]* forged\"\n"));
}

} // namespace
} // namespace velmora
