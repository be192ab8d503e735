/*
 * Drives the API services against a scripted local server and checks both the form fields that go
 * out and the typed objects that come back from JSON. A test puts a reply in server.fallback,
 * makes a call, settles it with awaited or errorOf, and then reads the last request through
 * sent(). Signing in on the shared model decides what later calls send and whether practice
 * records are uploaded or kept. Tests about kept data call storage.restart(), which drops the
 * stores in memory, so what is read afterwards must have come from disk.
 */
#include "app/data/DataContext.h"
#include "app/data/TemporaryStorage.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/service/readers/AccountReaders.h"
#include "app/data/service/readers/LessonReaders.h"
#include "platform/core/ManualClock.h"
#include "platform/net/ScriptedServer.h"

#include <QJsonDocument>

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Settles the promise and hands back the APIError it failed with. A call that succeeds ends in a
// runtime_error, which fails the test, and an exception of another type passes straight through.
template <typename T>
APIError errorOf(const Promise<T>& promise)
{
    try {
        awaited(promise);
    } catch (const APIError& error) {
        return error;
    }
    throw std::runtime_error("The call succeeded");
}

// Text that does not parse gives an empty object, so a slip in a literal shows up as default
// values in the result, not as a parse error.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// With millis left at 0 the date stays unset, which the upload sends as "0".
PracticeRecord recordOf(unsigned userId, const QString& uuid, qint64 millis = 0)
{
    PracticeRecord record;
    record.user_id = userId;
    record.uuid = uuid;
    if (millis > 0)
        record.date = QDateTime::fromMSecsSinceEpoch(millis);
    return record;
}

// Members are built in the order they are declared: the storage directory is in place before app
// opens stores or logs, and the server is listening before app asks for its URL. The references
// point into app and share its lifetime.
struct ServiceTest : testing::Test {
    // Needs at least one request to have arrived, also after requests.clear().
    const ScriptedServer::Request& sent() const { return server.requests.back(); }

    TemporaryStorage storage;
    // Stands in for real time in the code under test while it exists, so timeouts pass by
    // advance() and not by waiting.
    ManualClock clock;
    ScriptedServer server;
    DataContext app{server.url()};
    VelmoraModel& model = app.get<VelmoraModel>();
    ILessonService& lessons = app.get<ILessonService>();
    PracticeRecordManager& records = app.get<PracticeRecordManager>();
};

TEST_F(ServiceTest, CallsSayWhoIsAsking)
{
    ApplicationUtil::clientType = "android";
    // The reply is loosely typed on purpose: a session id as text, a flag as 1 and a null list
    // must all be accepted.
    server.fallback.body = R"({"ApiSession": {"id": "5", "token": "t"}, "User": {"id": 7, "roles": ["lesson_admin"]},
        "LessonCatalog": {"LessonCourse": [{"id": 1, "includedInBootcamp": 1, "lessons": null}]}})";
    // Each odd character would be changed by careless form encoding: a bare + reads as a space, &
    // and = would split the field, and %41 would decode to A. Getting the same text back shows
    // that they were escaped.
    const StartSessionReply reply = awaited(app.get<IAuthService>().startSession("zoë", "a+b&c=d %41"));
    EXPECT_EQ(sent().path, "/auth/start-session");
    EXPECT_EQ(sent().field("login"), "zoë");
    EXPECT_EQ(sent().field("password"), "a+b&c=d %41");
    // 36 characters are a UUID's 32 hex digits and 4 hyphens, without braces.
    EXPECT_EQ(sent().field("computer[uuid]").size(), 36);
    EXPECT_EQ(sent().field("client[type]"), "android");
    // Before sign-in there is no session to send, so neither SessionId nor SessionToken may
    // appear.
    EXPECT_FALSE(sent().body.contains("Session"));
    EXPECT_TRUE(reply.user->has_studio_access());
    EXPECT_EQ(reply.lessonCatalog.bootcampCourses().size(), 1U);

    // Puts the session into the model, from which the next call takes its SessionId and
    // SessionToken.
    model.signInOnline(*reply.apiSession, reply.user, reply.lessonCatalog);
    awaited(app.get<IApplicationService>().updateCheck("KEY", "2.3", QDate(2018, 7, 6).startOfDay()));
    EXPECT_EQ(sent().field("SessionId"), "5");
    EXPECT_EQ(sent().field("SessionToken"), "t");
    // The offset is left open because startOfDay() uses the time zone of the machine that runs the
    // test.
    EXPECT_THAT(sent().field("built").toStdString(), testing::MatchesRegex("Fri Jul 6 00:00:00 GMT[-+][0-9]{4} 2018"));
}

TEST_F(ServiceTest, EveryFailureGivesItsOwnError)
{
    // The message is compared as a prefix. Code 0 stands for a reply that arrived but could not be
    // used, and 2032 for a failed transfer. An error object in the body wins over the HTTP status,
    // so a 401 that carries one gives "No" and 9, while a 500 with "{}" gives the connection
    // error. An "error" that is not an object spoils the reply even beside a valid "Lessons".
    const struct {
        ScriptedServer::Reply reply;
        const char* message;
        int code;
    } cases[] = {
        {{""}, "Unknown Error", 0},
        {{"<html>junk"}, "Unknown Error", 0},
        {{"null"}, "Unknown Error", 0},
        {{"[1]"}, "Unknown Error", 0},
        {{R"({"error": null})"}, "Unknown Error", 0},
        {{R"({"error": "text", "Lessons": []})"}, "Unknown Error", 0},
        {{R"({"error": {"type": "T", "message": "No", "code": 9}})"}, "No", 9},
        {{R"({"error": {"type": "T", "message": "No", "code": 9}})", 401}, "No", 9},
        {{"{}", 500}, "Connection Error: HTTP 500", 2032},
        {{"<html>gone", 404}, "Connection Error: HTTP 404", 2032},
        {{.body = "{}", .missingBytes = 5}, "Connection Error: ", 2032},
        {{R"({"Lessons": 3})"}, "The reply's \"Lessons\" is not a list", 0},
        {{R"({"Lessons": [{}, null]})"}, "The reply has something else", 0},
        {{R"({"Lessons": [{"detail": "detailedLibrary", "type": "song", "artist": null}]})"},
         "The reply has no object \"artist\"",
         0},
    };
    for (const auto& [reply, message, code] : cases) {
        // Names the reply in any failure below, as the cases share the same checks.
        SCOPED_TRACE(reply.body.toStdString());
        server.fallback = reply;
        const APIError error = errorOf(lessons.getList({}));
        EXPECT_THAT(error.what(), StartsWith(message));
        EXPECT_EQ(error.errorID, code);
    }

    // One byte is held back and the connection stays open, so the reply neither completes nor
    // breaks off, and the inactivity timeout is what has to end the call.
    server.fallback = {.missingBytes = 1, .stalls = true};
    // Emptied so that the wait below sees this call's request and not one from the table.
    server.requests.clear();
    const auto stalled = lessons.getList({});
    // Given up any sooner, the call could leave its connection open for the next one to use.
    ASSERT_TRUE(eventually([&] { return !server.requests.empty(); }));
    clock.advance(HttpTransfer::INACTIVITY_TIMEOUT);
    EXPECT_EQ(errorOf(stalled).errorID, 2032);
    // Comes last because the server answers nothing in this test from here on.
    server.refuseConnections();
    EXPECT_THAT(errorOf(lessons.getList({})).what(), StartsWith("Connection Error: Connection refused"));
}

TEST_F(ServiceTest, AListRequestIsPackedInOrderAndItsLessonsGetTheUser)
{
    // addUser() gives user 7 by default, the id that the ownership filter and the reply's
    // scoreAggregate also carry.
    model.currentUser = storage.addUser();
    server.fallback.body = R"({"Lessons": [{"id": 1}, {"detail": "detailedLibrary", "id": "12", "type": "song",
        "artist": {"name": "Trad."}, "coverArt": null, "segments": [{"id": 101, "modes": ["dance", "perform"],
        "scoreAggregate": {"user_id": 7, "segment_id": 101, "perform_best_stars": 2}}]}]})";
    LessonGetListRequest request;
    // Zero is a real value here and is sent as count=0, not left out as if unset.
    request.count = 0;
    request.detail = LessonDetail::DETAILED_LIBRARY;
    request.addFilter(LessonOwnedByUserFilter(7));
    // A number is packed bare, as 4, and text in quotes, as "A". Without a third argument the
    // criteria is "=", which is why the expected body has "==" at the end of the last filter.
    request.addFilter(ColumnCriteriaFilter("Difficulty", 4, ">="));
    request.addFilter(ColumnCriteriaFilter("Name", "A"));
    // The second member asks for descending order; left out, the field is sent as asc.
    request.sortFields = {{"Name"}, {"Difficulty", true}};
    const Lessons list = awaited(lessons.getList(request)).lessons;

    // Compared after decoding and only up to the last sort field, since further fields follow the
    // closing "&".
    EXPECT_THAT(
        QUrl::fromPercentEncoding(sent().body).toStdString(),
        StartsWith(
            "count=0&offset=0&detail=detailedLibrary&publishedOnly=true"
            "&filters[0][type]=lessonOwnedByUser&filters[0][userId]=7"
            "&filters[1][type]=columnCriteria&filters[1][column]=Difficulty&filters[1][value]=4&filters[1][criteria]=>="
            "&filters[2][type]=columnCriteria&filters[2][column]=Name&filters[2][value]=\"A\"&filters[2][criteria]=="
            "&sortFields[0][field]=Name&sortFields[0][order]=asc"
            "&sortFields[1][field]=Difficulty&sortFields[1][order]=desc&"));
    EXPECT_EQ(list.at(0)->detail, "stub");
    // A cast to a reference throws if the lesson is of another type, so the test fails here and
    // does not read a wrong object.
    const auto& song = dynamic_cast<const LibraryLesson&>(*list.at(1));
    // The segment refers back to its lesson weakly, so it is the list that keeps the lesson alive
    // for lock().
    EXPECT_EQ(song.segments.at(0)->lesson.lock(), list[1]);
    // The segment's JSON has no lesson id: the reader passes down the lesson's own "12", converted
    // to a number.
    EXPECT_EQ(song.segments[0]->lessonId, 12U);
    EXPECT_EQ(song.sections().size(), 1U);
    EXPECT_EQ(song.numSectionsComplete(), 1U);
}

TEST_F(ServiceTest, ReadersConvertLeniently)
{
    // 1, "1" and true count as true, but 2 does not, and neither does null, which is what the
    // empty braces make.
    for (const auto& [value, mandatory] :
         std::vector<std::pair<QJsonValue, bool>>{{1, true}, {"1", true}, {true, true}, {2, false}, {{}, false}})
        EXPECT_EQ(ApplicationVersionFactory::unpack(QJsonObject{{"mandatory", value}}).mandatory, mandatory);
    // The reply counts in seconds, so 60 becomes 60'000 milliseconds. A number too large for a
    // date gives an invalid date, not a wrapped one.
    EXPECT_EQ(ApplicationVersionFactory::unpack(json(R"({"released": 60})")).released.toMSecsSinceEpoch(), 60'000);
    EXPECT_FALSE(ApplicationVersionFactory::unpack(json(R"({"released": 1e300})")).released.isValid());

    // Values of the wrong kind are converted: -1 wraps to 4'294'967'295, 2.9 is cut to 2, the
    // number 5 becomes text, and "#0000ff" is read as hexadecimal 255. A missing color gives 0.
    const auto studio = std::dynamic_pointer_cast<StudioLesson>(LessonFactory::deserializeLesson(json(
        R"({"detail": "studio", "id": -1, "name": 5, "hasVideo": 0, "Track": [{"id": 2.9}], "LessonFingering": [{"color": "#0000ff"}, {}]})")));
    EXPECT_EQ(studio->id, 4'294'967'295U);
    EXPECT_EQ(studio->name, "5");
    EXPECT_FALSE(studio->hasVideo);
    EXPECT_EQ(studio->tracks.at(0).id, 2U);
    EXPECT_EQ(studio->fingerings.at(0).color, 255U);
    EXPECT_EQ(studio->fingerings.at(1).color, 0U);

    const auto store = std::dynamic_pointer_cast<StoreLesson>(LessonFactory::deserializeLesson(json(
        R"({"detail": "detailedStore", "type": "song", "videoPreview": {"bytes": 9}, "similarLessons": [{"detail": "detailedStore"}]})")));
    EXPECT_EQ(store->videoPreviewAsset->numBytes, 9);
    // The inner lesson asks for detailedStore too but comes out as a stub, so similar lessons do
    // not unfold further.
    EXPECT_EQ(store->similarLessons.at(0)->detail, "stub");

    // For a stub, an artist given as text still makes an artist, with a null name, whereas a null
    // artist makes none.
    const auto stub = LessonFactory::deserializeLesson(json(R"({"type": "song", "artist": "Trad."})"));
    ASSERT_TRUE(stub->artist);
    EXPECT_TRUE(stub->artist->name.isNull());
    EXPECT_FALSE(LessonFactory::deserializeLesson(json(R"({"artist": null})"))->artist);
}

TEST_F(ServiceTest, AnOddOptionalMemberIsLeftOutAndTheListStands)
{
    // Each of the first three lessons has a different wrong kind of coverArt; the fourth and fifth
    // have none but are odd elsewhere. The sixth is well formed and shows that reading carries on
    // after the others.
    server.fallback.body = R"({"Lessons": [{"id": 1, "coverArt": false}, {"id": 2, "coverArt": 5},
        {"id": 3, "coverArt": ""}, {"id": 4, "detail": "detailedStore", "teacher": "Ms. A", "videoPreview": true},
        {"id": 5, "detail": "detailedLibrary", "segments": [{"id": 9, "scoreAggregate": 0}]},
        {"id": 6, "coverArt": {"url": "http://127.0.0.1/c.png"}}]})";
    const Lessons list = awaited(lessons.getList({})).lessons;
    ASSERT_EQ(list.size(), 6U);
    for (const auto& lesson : list | std::views::take(5))
        EXPECT_FALSE(lesson->coverArtAsset) << lesson->id;
    EXPECT_FALSE(dynamic_cast<const StoreLesson&>(*list[3]).teacher);
    EXPECT_FALSE(list[4]->segments.at(0)->scoreAggregate);
    EXPECT_EQ(list[5]->coverArtAsset->url(), "http://127.0.0.1/c.png");
    // The log entry gives both the member and the lesson's id, so that the odd record can be
    // found.
    EXPECT_THAT(storage.log(), HasSubstr("The reply's \"teacher\" is not an object, and was left out (id 4)"));
}

TEST_F(ServiceTest, AnUploadSendsTheFileAmongItsFields)
{
    writeFileAtomically(storage.path("track.ogg"), "the sound");
    const StudioLessonAsset asset{.file = storage.path("track.ogg"), .title = "Backing"};
    awaited(lessons.uploadAsset(asset));
    // The blank line, \r\n\r\n, parts a field's headers from its value. The file name goes without
    // its directory.
    for (const char* part : {"name=\"title\"\r\n\r\nBacking", "name=\"client[uuid]\"",
                             "name=\"file\"; filename=\"track.ogg\"", "the sound"})
        EXPECT_THAT(sent().body.toStdString(), HasSubstr(part));
    server.refuseConnections();
    // A failed upload reports its own text with the same number, not the "Connection Error:" of
    // the other calls.
    EXPECT_STREQ(errorOf(lessons.uploadAsset(asset)).what(), "IOError #2032");
}

TEST_F(ServiceTest, UploadedRecordsUpdateTheStoredProgressInPlace)
{
    // The third argument makes the aggregate when the store has none, as here; the lookup after
    // the restart goes without it.
    const auto progress = UserSegmentAggregateDAO::getInstance().getById(7, 101, true);
    // The reply below does not mention time_video. Ending at 0 shows that the reply replaces the
    // whole aggregate and is not merged into it.
    progress->time_video = 9;
    int updates = 0;
    const Connection listener = progress->listen(UserScoringEvent::SEGMENT_SCORING_UPDATED, [&] { ++updates; });
    server.fallback.body = R"({"User": {"total_points": 10}, "StarsAwarded": 1,
        "PracticeRecords": [{"detail": "stub", "progress": -3}, {"progress": 5}],
        "UserSegmentAggregates": [{"user_id": 7, "segment_id": 101, "practice_best_accuracy": 80}]})";

    // Dates go out in whole seconds, rounded to the nearest: 10'499 ms gives 10 and 10'500 ms
    // gives 11.
    const auto reply =
        awaited(records.recordPracticeRecord({recordOf(7, "a", 10'499), recordOf(7, "b", 10'500), recordOf(7, "c")}));
    // 75 is 25 fields for each of the three records, so a field added to or taken from the upload
    // changes this by three.
    EXPECT_EQ(sent().body.count("practiceRecords"), 75);
    EXPECT_EQ(sent().field("practiceRecords[0][date]"), "10");
    EXPECT_EQ(sent().field("practiceRecords[1][date]"), "11");
    EXPECT_EQ(sent().field("practiceRecords[2][date]"), "0");
    EXPECT_EQ(sent().field("practiceRecords[1][guid]"), "b");
    // An unset number is sent as NaN, not left out.
    EXPECT_EQ(sent().field("practiceRecords[0][noteScore]"), "NaN");
    EXPECT_EQ(sent().field("practiceRecords[0][metronome]"), "false");
    EXPECT_EQ(reply.user->total_points, 10U);
    EXPECT_EQ(reply.practiceRecords.at(0).progress, -3);
    EXPECT_EQ(reply.practiceRecords.at(1).progress, 0);
    // The aggregate held since before the call is the one that changed, and its listener heard of
    // it once.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(progress->time_video, 0U);
    storage.restart();
    EXPECT_EQ(UserSegmentAggregateDAO::getInstance().getById(7, 101)->practice_best_accuracy, 80U);
}

TEST_F(ServiceTest, RecordsThatCouldNotBeSentFollowTheirUsersNextUpload)
{
    // Looks the profile up afresh on each call, because restart() discards the store and an older
    // pointer would show the old state.
    const auto waiting = [] { return LocalUserProfileDAO::getInstance().getByUserId(7)->practiceRecords.size(); };
    const auto other = storage.addUser(8, "other");
    const auto user = storage.addUser(7);
    model.signInOffline(user, {});
    const auto offline = records.recordPracticeRecord({recordOf(7, "offline")});
    // Offline, the promise is settled on return, so value() is read without waiting. The reply
    // repeats the record and has no user, as no server was asked.
    EXPECT_EQ(offline.value()->practiceRecords.at(0).uuid, "offline");
    EXPECT_FALSE(offline.value()->user);

    model.signInOnline({}, user, {});
    // An outage does not fail the call either: it gives a reply without a user, and the record
    // waits.
    server.fallback = {.status = 503};
    EXPECT_FALSE(awaited(records.recordPracticeRecord({recordOf(7, "outage")})).user);
    // A refusal by the server is logged, and the record does not join the two that wait.
    server.fallback = {R"({"error": {"type": "T", "message": "Bad record"}})"};
    awaited(records.recordPracticeRecord({recordOf(7, "refused")}));
    EXPECT_THAT(storage.log(), HasSubstr("Bad record"));
    storage.restart();
    EXPECT_EQ(waiting(), 2U);

    server.fallback = {};
    // Leaves only the uploads made from here on to be compared below.
    server.requests.clear();
    model.signInOnline({}, other, {});
    awaited(records.recordPracticeRecord({recordOf(8, "another user's")}));
    model.signInOnline({}, user, {});
    // Not awaited, so that the next upload overlaps it. Both could pick up the waiting records,
    // which must still go only once.
    records.recordPracticeRecord({recordOf(7, "new")});
    awaited(records.recordPracticeRecord({recordOf(7, "overlapping")}));
    // The waiting records may still be on their way when the awaited call ends, hence the polling.
    ASSERT_TRUE(eventually([&] { return waiting() == 0 && server.requests.size() >= 4; }));

    QStringList uploads;
    for (const auto& request : server.requests)
        uploads << request.field("practiceRecords[0][guid]") + request.field("practiceRecords[1][guid]");
    EXPECT_THAT(uploads, testing::UnorderedElementsAre("another user's", "new", "overlapping", "offlineoutage"));
    storage.restart();
    EXPECT_EQ(waiting(), 0U);
}

TEST_F(ServiceTest, WaitingRecordsGoAtSignInAndOneThatIsRefusedIsSetAsideForGood)
{
    const auto user = storage.addUser(7);
    model.signInOffline(user, {});
    records.recordPracticeRecord({recordOf(7, "first"), recordOf(7, "unwelcome"), recordOf(7, "last")});
    const auto profile = [] { return LocalUserProfileDAO::getInstance().getByUserId(7); };

    model.signInOnline({}, user, {});
    // Chooses the reply by what the request holds: one with "unwelcome" in it is refused whole, so
    // "first" and "last" are accepted only in requests without it.
    server.onRequest = [&](const ScriptedServer::Request& request) {
        server.fallback.body = request.body.contains("unwelcome")
                                   ? R"({"error": {"type": "T", "message": "Not yours"}})"
                                   : R"({"User": {"total_points": 40, "total_time": 9}})";
    };
    records.sendWaitingRecords();
    // Accepted and refused records both leave this list; the refused one moves to
    // refusedPracticeRecords.
    ASSERT_TRUE(eventually([&] { return profile()->practiceRecords.empty(); }));
    EXPECT_EQ(profile()->refusedPracticeRecords.at(0).uuid, "unwelcome");
    EXPECT_EQ(user->total_points, 40U);
    EXPECT_EQ(user->total_time, 9U);
    EXPECT_THAT(storage.log(), HasSubstr("refuses the practice record unwelcome: Not yours"));

    // The next run offers it no more, and keeps it still.
    storage.restart();
    server.requests.clear();
    // The restart read the profile anew, so its user is taken from there and not from the object
    // made above.
    model.signInOnline({}, profile()->user, {});
    records.sendWaitingRecords();
    EXPECT_TRUE(server.requests.empty());
    EXPECT_EQ(profile()->refusedPracticeRecords.size(), 1U);
}

} // namespace
} // namespace velmora
