/*
 * Runs the client's services against a live LessonServer, from registration through installing a
 * lesson and uploading practice to working offline. Client and service keep their data in one
 * temporary storage per test, while lessons come from the test data folder, except in the last
 * test, which builds its own. Listing lessons and uploading records need the learner registered
 * and signed in first, because the session sits in the model that the client's services share.
 * Restarting both sides midway shows that a result was read back from disk rather than from
 * memory.
 */
#include "app/data/DataContext.h"
#include "app/data/TemporaryStorage.h"
#include "app/data/stores/OfflineCredential.h"
#include "lesson_service/LessonServer.h"
#include "support/Eventually.h"
#include "support/TestFiles.h"

namespace velmora {
namespace {

using lesson_service::LessonServer;

// The password holds plus, ampersand, equals, space and percent, which all have a meaning in
// URL-encoded forms, so sign-in works only if client and service escape and decode it alike.
const User LEARNER{.username = "learner",
                   .password = "a+b&c=d e%",
                   .firstname = "Test",
                   .lastname = "Learner",
                   .email = "learner@example.test"};

struct LessonServiceTest : testing::Test {
    LessonServiceTest() { restartBoth(); }

    void restartBoth()
    {
        // The client goes before the storage is restarted under it, and the server comes up before
        // the new client, which needs its address.
        app.reset();
        storage.restart();
        server.emplace(lessonsFolder, storage.path("service"));
        app.emplace(server->baseAddress());
    }

    std::shared_ptr<User> signIn()
    {
        // Signs in by email with a capital L that the registered address lacks, so the lookup must
        // ignore case.
        const auto reply = awaited(app->get<IAuthService>().startSession("Learner@example.test", LEARNER.password));
        app->get<VelmoraModel>().signInOnline(*reply.apiSession, reply.user, reply.lessonCatalog);
        return reply.user;
    }

    Lessons songs(int lowest, int highest)
    {
        LessonGetListRequest request;
        // A count of zero does not mean an empty page: songs(4, 6) still finds its one song.
        request.count = 0;
        request.addFilter(LessonTypeFilter(LessonType::SONG));
        request.addFilter(ColumnCriteriaFilter("Difficulty", lowest, ">="));
        request.addFilter(ColumnCriteriaFilter("Difficulty", highest, "<="));
        return awaited(app->get<ILessonService>().getList(request)).lessons;
    }

    static PracticeRecord take(const QString& mode, double percentage, int stars = 0)
    {
        PracticeRecord record;
        record.user_id = 1;
        record.segment_id = 101;
        record.date = QDateTime::fromSecsSinceEpoch(1'700'000'000);
        // Each call yields a different uuid even for the same user and date, so several takes
        // count as separate records, while copies of one take share its uuid.
        record.uuid = PracticeRecord::makeUuid(1, record.date);
        record.duration = 40'000;
        record.mode = mode;
        record.scorePercentage = percentage;
        record.starScore = stars;
        return record;
    }

    // Members are destroyed in reverse order: the client first, then the server, and last the
    // storage that both work in.
    TemporaryStorage storage;
    const QString lessonsFolder = testFile("app/data/lessons").c_str();
    std::optional<LessonServer> server;
    std::optional<DataContext> app;
};

TEST_F(LessonServiceTest, FromRegistrationToAnOfflineLibrary)
{
    awaited(app->get<IUserService>().registerUser(LEARNER));
    const auto user = signIn();
    // The saved profile carries a digest in place of the password; the offline sign-in further
    // down is given the plain text and has to match it.
    user->password = OfflineCredential::digestOf(LEARNER.password);
    LocalUserProfileDAO::getInstance().addOrUpdateValue(std::make_shared<LocalUserProfile>(
        LocalUserProfile{.user = user, .lessonCatalog = app->get<VelmoraModel>().currentCatalog}));
    LocalUserProfileDAO::getInstance().save();

    LessonGetListRequest course;
    course.addFilter(LessonInCourseFilter(1));
    const auto entries = awaited(app->get<ILessonCourseService>().getLessonList(course)).lessonCourseLessons;
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(dynamic_cast<LibraryLesson&>(*entries[0].lesson).tileTextA, "How to sit");
    EXPECT_TRUE(songs(1, 3).empty());
    ASSERT_EQ(songs(4, 6).size(), 1U);

    const Lesson& study = *entries[1].lesson;
    app->bus.dispatch(VMALessonEvent::INSTALL_REQUEST,
                      {.vmaLessonVersions = {study.vmaVersion()}, .forceInstallNow = true});
    // Installing runs in the background after the dispatch, so the aggregate is fetched anew on
    // each poll until a version shows up.
    ASSERT_TRUE(eventually([&] { return study.lessonInstallAggregate().anyVersionsInstalled(); }));
    EXPECT_TRUE(QFile::exists(storage.path("assets/lesson-12/v3_en_US.vma")));
    // 80 is the lowest practice accuracy that completes a section, which gives the one complete
    // section expected offline.
    EXPECT_TRUE(awaited(app->get<PracticeRecordManager>().recordPracticeRecord({take("practice", 80)})).user);

    restartBoth();
    // The server can go only after the restart, since restartBoth reads its address. From here on
    // nothing answers requests, so sign-in and lessons must come from local files.
    server.reset();
    const auto offline = awaited(app->get<LocalAuthService>().startSession("learner", LEARNER.password));
    const auto listed =
        awaited(offline.lessonCatalog.getOfflineLessonsForCourse(1, app->get<VMAFileManager>(), offline.user));
    // The course has two lessons, but only the installed one can be listed offline.
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0]->numSectionsComplete(), 1U);
    EXPECT_EQ(readFile(*listed[0]->segments.at(0)->getMusicXmlAssetForMode(LessonModeType::PRACTICE)->file()),
              readFile(lessonsFolder + "/study/a score.xml"));
}

TEST_F(LessonServiceTest, ProgressAddsUpOncePerRecordAndOutlivesTheService)
{
    awaited(app->get<IUserService>().registerUser(LEARNER));
    signIn();
    const auto upload = [&](const auto& records) {
        return awaited(app->get<IPracticeRecordService>().addRecords(records));
    };

    const std::vector takes{take("perform", 70, 1), take("perform", 95, 3), take("practice", NaN)};
    const AddRecordsReply first = upload(takes);
    // Stars of 1 and 3 on the same segment award 3, not 4: the second take adds just the
    // improvement.
    EXPECT_EQ(first.starsAwarded, 3);
    EXPECT_EQ(first.practiceRecords.at(1).progress, 25);
    // 6 + 7 + 9 + 15 = 37 points; the 7 and 9 match scores of 70 and 95 divided by ten and rounded
    // down.
    EXPECT_EQ(first.user->total_points, 3 * 2 + 7 + 9 + 3 * 5U);

    std::vector<PracticeRecord> repeated;
    for (int round = 0; round < 10; ++round)
        repeated.insert(repeated.end(), takes.begin(), takes.end());
    // Thirty records go up, but they repeat three known uuids, so the total stays at 37.
    EXPECT_EQ(upload(repeated).user->total_points, first.user->total_points);

    // Opening a document is no time spent on the segment.
    PracticeRecord glance = take("read", NaN);
    glance.segment_id = 102;
    glance.uuid = "glance";
    glance.duration = 1;
    const AddRecordsReply glanced = upload(std::vector{glance});
    EXPECT_EQ(glanced.user->total_points, first.user->total_points);
    EXPECT_EQ(glanced.timeSessionPointsAwarded, 0);
    EXPECT_TRUE(glanced.userSegmentAggregates.empty());

    // Without the stores folder, the totals after the restart have to come from what the service
    // saved.
    QDir(storage.path("stores")).removeRecursively();
    restartBoth();
    // Three takes of 40'000 ms make 120 seconds; the thirty repeats and the glance add nothing.
    EXPECT_EQ(signIn()->total_time, 120U);
    EXPECT_EQ(songs(4, 4).at(0)->segments.at(0)->scoreAggregate->perform_best_stars, 3U);
    EXPECT_FALSE(readFile(storage.path("service/accounts.json")).contains(LEARNER.password.toUtf8()));
}

TEST_F(LessonServiceTest, RefusesWhatIsNotTheCallersToHave)
{
    awaited(app->get<IUserService>().registerUser(LEARNER));
    try {
        awaited(app->get<IUserService>().registerUser(
            {.username = "LEARNER", .password = "p", .firstname = "F", .email = "x"}));
        ADD_FAILURE();
    } catch (const FormValidationError& error) {
        QStringList refused;
        for (const auto& detail : error.details)
            refused << detail.field + ' ' + detail.errorCode;
        // All refusals arrive in one error, in this fixed order. LEARNER counts as taken because
        // user names are compared without regard to case.
        EXPECT_EQ(refused.join(", "), "lastName required, email invalid, username taken, password tooShort");
    }
    // This is the real password with its plus read as a space, which must not pass as the same
    // one.
    EXPECT_THROW(awaited(app->get<IAuthService>().startSession("learner", "a b&c=d e%")), APIError);
    EXPECT_THROW(songs(1, 9), APIError);

    signIn();
    PracticeRecord foreign = take("practice", 100);
    foreign.user_id = 2;
    EXPECT_THROW(awaited(app->get<IPracticeRecordService>().addRecords({foreign})), APIError);
    // Spoiling the token comes after the foreign record check, which needs a valid session to show
    // that the user id is what gets refused.
    app->get<VelmoraModel>().currentSession->token = "guessed";
    EXPECT_THROW(awaited(app->get<VMAFileManager>().downloadVMALessons({{.lessonId = 12}})), APIError);

    HttpClient http;
    const auto serves = [&](const QString& path) {
        return awaited(http.head(server->baseAddress() + path)).hasSuccessStatus;
    };
    for (const char* path :
         {"", "/about/privacy-policy?app=1", "/about/terms-and-conditions", "/files/12/a%20score.xml"})
        EXPECT_TRUE(serves(path)) << path;
    // The lesson's own description, an encoded slash leading to the parent folder and an absolute
    // path must all fail, even though an asset of the same lesson is served.
    for (const char* path : {"/files/12/lesson.xml", "/files/12/..%2Fcourses.json", "/files//etc/passwd"})
        EXPECT_FALSE(serves(path)) << path;
}

TEST_F(LessonServiceTest, ALinkOutOfTheLessonsFolderStopsTheStart)
{
    writeFileAtomically(storage.path("lessons/courses.json"), "[]");
    writeFileAtomically(storage.path("lessons/a/lesson.xml"),
                        "<lesson pid='1' version='1'><asset file='link'/></lesson>");
    // The second argument is the link to create. It sits inside the lesson's folder under a
    // harmless name, but its target lies outside the lessons folder given to the server.
    QFile::link(lessonsFolder + "/courses.json", storage.path("lessons/a/link"));
    EXPECT_THROW(LessonServer(storage.path("lessons"), storage.path("service")), FileError);
}

} // namespace
} // namespace velmora
