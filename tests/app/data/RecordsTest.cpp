/*
 * Checks the client's data records without a server: how lessons, segments and user progress refer
 * to each other, and how file names, sort orders, texts and numbers are derived. The fixture holds
 * one lesson with two segments and a user with id 7. Tests on ownership move the lesson out of the
 * fixture, so that the object under test is all that keeps it alive. Progress lives in a shared
 * DAO, and the temporary storage gives file paths a known root.
 */
#include "app/data/TemporaryStorage.h"
#include "app/data/records/lessons/LibraryLesson.h"
#include "app/data/records/lessons/VMALesson.h"
#include "app/data/records/performance/KeyboardNote.h"
#include "app/data/records/performance/TimeSignature.h"
#include "app/data/records/users/UserBillingProfile.h"
#include "app/data/util/GUID.h"
#include "app/data/util/LevelUtil.h"

namespace velmora {
namespace {

using enum LessonModeType;

std::shared_ptr<LessonAssetMetadata> asset(const QString& mime, std::vector<LessonModeType> modes, unsigned bitRate = 0)
{
    const auto made = std::make_shared<LessonAssetMetadata>();
    made->mime = mime;
    made->modes = std::move(modes);
    made->bitRate = bitRate;
    return made;
}

struct RecordsTest : testing::Test {
    RecordsTest()
    {
        // The segments are added against their index order, and the modes of 101 are not in step
        // order either, so the tests can tell sorting from insertion order.
        lesson->addSegment({.id = 101, .index = 1, .name = "Full Song", .modes = {PRACTICE, PLAY, PERFORM}});
        lesson->addSegment({.id = 100, .index = 0, .modes = {FOLLOW_ALONG, PRACTICE}});
    }

    TemporaryStorage storage;
    std::shared_ptr<User> user = std::make_shared<User>(7);
    std::shared_ptr<VMALesson> lesson = std::make_shared<VMALesson>();
};

TEST_F(RecordsTest, OneStepKeepsItsOrderedListAndItsLessonAlive)
{
    const std::weak_ptr<Lesson> watched = lesson;
    // Exchanging the pointer gives up the fixture's ownership, and the returned list dies with
    // this statement. The single step kept must hold both its neighbours and the lesson.
    auto step = std::exchange(lesson, nullptr)->createUserSegments(user).front();
    EXPECT_FALSE(step->previousUserSegment());
    // The steps start at index 0, yet that segment was added last and counts as the last one, so
    // this answer does not follow the index.
    EXPECT_TRUE(step->segment->isLastSegment());

    std::vector<std::tuple<unsigned, unsigned, LessonModeType>> order;
    for (; step; step = step->nextUserSegment())
        order.emplace_back(step->index, step->segment->index, step->mode);
    // Step numbers run on across segments, and PLAY comes before PRACTICE although the segment
    // names PRACTICE first.
    EXPECT_EQ(order, (decltype(order){
                         {0, 0, FOLLOW_ALONG}, {1, 0, PRACTICE}, {2, 1, PLAY}, {3, 1, PRACTICE}, {4, 1, PERFORM}}));
    // The loop ended with a null step, so nothing may own the lesson any longer; a cycle between
    // steps would keep it alive.
    EXPECT_TRUE(watched.expired());
}

TEST_F(RecordsTest, AnOfflineLibraryLessonShowsLiveProgressAndNeitherLeaksNorDangles)
{
    lesson->segments.back()->assets = {asset(AssetFileType::FLV_VIDEO, {PLAY})};
    const std::weak_ptr<Lesson> package = lesson;
    auto tile = VMALessonUtil::convertVMAToLibrarLesson(std::exchange(lesson, nullptr), user);
    EXPECT_TRUE(tile->hasVideo);
    EXPECT_EQ(tile->numSectionsComplete(), 0U);
    EXPECT_FALSE(tile->lastTimePlayed().isValid());

    // The DAO hands out the shared record for user 7 and segment 101, so the changes below reach
    // the tile without a refresh.
    const auto progress = UserSegmentAggregateDAO::getInstance().getById(7, 101);
    progress->practice_best_accuracy = 79;
    progress->time_video = 1;
    progress->time_modified = QDateTime::fromSecsSinceEpoch(60);
    // Practice at 79 is one short of complete, so the single section counted is the video, for
    // which a time of 1 is enough.
    EXPECT_EQ(tile->numSectionsComplete(), 1U);
    progress->practice_best_accuracy = 80;
    progress->perform_best_stars = 1;
    // Reaching 80 in practice and one star in perform each add a section to the video's one.
    EXPECT_EQ(tile->numSectionsComplete(), 3U);
    EXPECT_EQ(tile->lastTimePlayed(), progress->time_modified);

    auto segment = tile->fullSongSegment()->segment;
    EXPECT_EQ(segment->lesson.lock(), package.lock());
    // Needed because the comparison above would also hold if both pointers were null.
    EXPECT_FALSE(package.expired());
    tile.reset();
    EXPECT_TRUE(package.expired());
    // The segment outlives its lesson and refers to it weakly, so it must cope with the lesson
    // being gone and answers false.
    EXPECT_FALSE(segment->isLastSegment());
}

TEST_F(RecordsTest, AStepWithoutAUserKeepsNoProgress)
{
    EXPECT_FALSE(lesson->createUserSegments(nullptr).front()->isComplete());
    // Asking for completion without a user must not create an aggregate as a side effect.
    EXPECT_TRUE(UserSegmentAggregateDAO::getInstance().values().empty());
}

TEST_F(RecordsTest, ModesBorrowFilesInOneDirectionOnly)
{
    using namespace AssetFileType;
    // Video is lent from FOLLOW_ALONG to PLAY, and music XML from PLAY to FOLLOW_ALONG. PRACTICE
    // borrows neither, and the segment after this one shows that the reverse directions find
    // nothing.
    const LessonSegment lends{.assets = {asset(FLV_VIDEO, {FOLLOW_ALONG}), asset(MUSIC_XML, {PLAY})},
                              .modes = {FOLLOW_ALONG}};
    EXPECT_EQ(lends.getVideoAssetForMode(PLAY), lends.assets[0]);
    EXPECT_EQ(lends.getMusicXmlAssetForMode(FOLLOW_ALONG), lends.assets[1]);
    EXPECT_FALSE(lends.getMusicXmlAssetForMode(PRACTICE));
    EXPECT_EQ(lends.startingMode(), FOLLOW_ALONG);

    const LessonSegment keeps{.assets = {asset(FLV_VIDEO, {PLAY}), asset(MUSIC_XML, {FOLLOW_ALONG})}, .modes = {PLAY}};
    EXPECT_FALSE(keeps.getVideoAssetForMode(FOLLOW_ALONG));
    EXPECT_FALSE(keeps.getMusicXmlAssetForMode(PLAY));
    EXPECT_EQ(keeps.startingMode(), PLAY);
    // With PLAY as its mode but no assets, a segment starts in PRACTICE, although that is not
    // among its modes.
    EXPECT_EQ(LessonSegment{.modes = {PLAY}}.startingMode(), PRACTICE);

    const AudioTrack track{
        .assets = {asset("audio/ogg", {}, 320), asset("audio/ogg", {}, 44), asset("audio/flac", {}, 9)}};
    // Bit rate 44 counts as low and 320 does not. A quality with no matching file, or an unknown
    // one, gives null instead of the nearest match.
    EXPECT_EQ(track.getAssetByQuality("ogg_low"), track.assets[1]);
    EXPECT_EQ(track.getAssetByQuality("flac"), track.assets[2]);
    EXPECT_FALSE(track.getAssetByQuality("ogg_medium"));
    EXPECT_FALSE(track.getAssetByQuality("best"));
}

TEST_F(RecordsTest, NamesFromOutsideCannotLeaveTheirFolder)
{
    AssetMetadata file;
    file.attachedType = "Lesson";
    file.attachedId = 42;
    file.filename = "a.ogg";
    // Without an owner there is no path, even when type, id and name are all set.
    EXPECT_FALSE(file.file());
    file.owner = AssetOwner();
    EXPECT_EQ(file.file(), storage.path("assets/Lesson-42/a.ogg"));
    file.isStudio = true;
    EXPECT_EQ(file.file(), storage.path("assets/studioLesson-42/a.ogg"));
    // A version number of -1 stands for the draft and replaces the usual v and number in the file
    // name.
    EXPECT_EQ((VMALessonVersion{.lessonId = 12, .versionNumber = -1}.vmaFile()),
              storage.path("assets/lesson-12/draft_en_US.vma"));

    for (const QString& name : QStringList{"", ".", "..", "../x", "/etc/x", "a\\b", QString("a") + QChar::Null}) {
        file.attachedType = "Lesson";
        file.filename = name;
        EXPECT_FALSE(file.file()) << name.toStdString();
        // The swap tries the same bad text as the folder part, with a harmless file name beside
        // it.
        std::swap(file.attachedType, file.filename);
        EXPECT_FALSE(file.file()) << name.toStdString();
        // A language is only the middle of a file name such as draft_en_US.vma, so dots alone do
        // no harm there; separators and the null character are still refused.
        EXPECT_EQ(VMALessonVersion{.language = name}.vmaFile().has_value(), QString("..").startsWith(name));
    }
}

TEST_F(RecordsTest, SyncPointsKeepTheirOrderUntilOneIsAdded)
{
    SyncBlock block;
    EXPECT_EQ(block.durationSeconds(), 0);
    block.syncPoints = {{.measure = 3, .position = 12.0625}, {.measure = 1, .position = 10}};
    // Duration is the last position minus the first, in list order: 10 - 12.0625 = -2.0625. Halves
    // round upwards, giving -2.062 here and 2.063 for the positive value below.
    EXPECT_EQ(block.durationSeconds(), -2.062);
    block.addSyncPoint({.measure = 1, .division = 4, .position = 11});
    // Adding a point sorts the list by measure and division, so it now runs 10, 11, 12.0625.
    EXPECT_EQ(block.durationSeconds(), 2.063);
    block.removePoint({.measure = 1, .position = 10});
    EXPECT_EQ(block.videoSeconds(), 11);
}

TEST_F(RecordsTest, CoursesSortByDifficultyOrByCharacterCode)
{
    const LessonCatalog catalog{
        .courses = {{{1, "b"}}, {{2, "B"}}, {{3, "a"}}, {{4, "x", 2, true}}, {{5, "y", 1, true}}}};
    const auto idsOf = [](const auto& courses) {
        std::vector<unsigned> ids;
        std::ranges::transform(courses, std::back_inserter(ids), &LessonCourse::id);
        return ids;
    };
    // Names compare by character code, so capital B comes before a and b. Bootcamp courses go by
    // difficulty instead: 5 has 1 and 4 has 2, against the order of their names.
    EXPECT_THAT(idsOf(catalog.noneBootcampCourses()), testing::ElementsAre(2, 3, 1));
    EXPECT_THAT(idsOf(catalog.bootcampCourses()), testing::ElementsAre(5, 4));
}

TEST_F(RecordsTest, DerivedTextsAndNumbers)
{
    // The second word repeats every three steps, so 4 and 10 are both Easy. Zero has no second
    // word, and 10 lies past the named levels and falls back to Rookie.
    for (const auto& [difficulty, text] : std::map<unsigned, QString>{
             {0, "Rookie - "}, {4, "Intermediate - Easy"}, {9, "Advanced - Hard"}, {10, "Rookie - Easy"}}) {
        lesson->difficulty = difficulty;
        EXPECT_EQ(lesson->difficultyText(), text);
    }
    // The pairs fit a level L that starts above 25 * L * (L - 1) points: level 2 above 50, level 4
    // above 300. Negative points stay at level 1, and the largest unsigned 32-bit value must not
    // overflow.
    for (const auto& [points, level] :
         std::map<std::int64_t, int>{{-10, 1}, {50, 1}, {51, 2}, {301, 4}, {4'294'967'295, 13'107}})
        EXPECT_EQ(LevelUtil::getLevelByPoints(points), level);

    EXPECT_EQ(lesson->vmaVersion().versionNumber, 0) << "for a version that is NaN";
    EXPECT_EQ((VMALessonVersion{.lessonId = 12, .versionNumber = 4}.name()), "#12 v4 (en_US)");
    EXPECT_EQ(KeyboardNote{60}.toString(), "[KeyboardNote: (duration: null,finger: ,isLeftHanded: false,isUserPlayed: "
                                           "false,midiPitch: 60,pressedTime: NaN,releasedTime: NaN)]");
    EXPECT_EQ((TimeSignature{3, 8}.maxSubdivisions()), 2U);
    EXPECT_EQ((TimeSignature{12, 8}.maxSubdivisions()), 3U);
    // Both forms end up with three slashes: a drive path needs one added, while a Unix path brings
    // its own.
    EXPECT_EQ(ApplicationUtil::getFileUrl("C:\\data\\v.mp4"), "file:///C:/data/v.mp4");
    EXPECT_EQ(ApplicationUtil::getFileUrl("/data/v.mp4"), "file:///data/v.mp4");
    EXPECT_EQ(ApplicationUtil::operatingSystemTypeOf("iPhone OS 17.1"), OperatingSystemType::IOS);

    UserBillingProfile card{.type = BillingProfileType::CREDIT_CARD};
    // Without a card type in meta the icon is paypal, even for a credit card; the type is then
    // matched regardless of case.
    EXPECT_EQ(card.paymentIcon(), PaymentIcon::paypal);
    card.meta["cardType"] = "VISA";
    EXPECT_EQ(card.paymentIcon(), PaymentIcon::visa);

    EXPECT_NE(GUID::create(), GUID::create());
    // User id and milliseconds are written in base 36, so 35 becomes Z and 36 becomes 10, followed
    // by a GUID in capitals.
    EXPECT_THAT(PracticeRecord::makeUuid(35, QDateTime::fromMSecsSinceEpoch(36)).toStdString(),
                testing::MatchesRegex("Z-10-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
}

} // namespace
} // namespace velmora
