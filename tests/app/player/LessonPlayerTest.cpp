/*
 * Drives lessons through the event bus and checks which step opens, what is announced and what is
 * logged when a request fails. Packages are written to temporary storage as compressed XML and
 * registered as installed, so that requests can read them. Reading and loading wait for the
 * clock's next turn, which lets a test look at the state between dispatching an event and
 * advancing the clock. Other tests cover rendering, following a video through sync blocks, and
 * practice records.
 */
#include "app/data/events/NavigationEvent.h"
#include "app/player/PlayerTest.h"
#include "app/player/PracticeRecords.h"
#include "platform/io/Zlib.h"

#include <QFileInfo>

namespace velmora {
namespace {

using enum LessonModeType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LessonPlayerTest : public PlayerTest {
protected:
    // Offers only practice and perform, in that order; READ is therefore a step this lesson does
    // not have.
    static inline const std::string SEGMENTS =
        "<segments><segment pid='20'><modes><mode>practice</mode><mode>perform</mode></modes></segment></segments>";

    /// Installs a version of lesson 8.
    static void install(int version, const std::string& content = SEGMENTS)
    {
        const std::string xml =
            "<lesson pid='8' language='en_US' version='" + std::to_string(version) + "'>" + content + "</lesson>";
        // The file and the status go together: a version counts as installed by its status, and
        // its file is read only when it is opened. That lets a test damage the file afterwards
        // while the version still counts as installed.
        const VMALessonHeader header{.version = {.lessonId = 8, .versionNumber = version}};
        writeFileAtomically(*header.version.vmaFile(), Zlib::deflate(QByteArray::fromStdString(xml)));
        VMALessonInstallDAO::getInstance().getByHeader(header)->setStatus(LessonInstallStatus::INSTALLED);
    }

    // The number may also be LATEST, which stands for the newest version still marked as
    // installed.
    static VMALessonEvent requestFor(int version)
    {
        return {.vmaLessonVersions = {{.lessonId = 8, .versionNumber = version}}};
    }

    /// The package is read at the clock's next turn, as it is off the window thread in the application.
    void request(const VMALessonEvent& event)
    {
        bus.dispatch(VMALessonEvent::PLAY_REQUEST, event);
        clock.advance(0ms);
    }

    std::pair<unsigned, LessonModeType> step() const { return {model.currentSegment()->id, model.currentMode()}; }
};

TEST_F(LessonPlayerTest, AnnouncesEachChangeOnceAndInOrder)
{
    watch({"lessonChanging", "lessonChanged", "LessonPlayerEvent-LessonChanged", "customTempoChanged",
           "lessonSegmentChanging", "lessonSegmentChanged", "LessonPlayerEvent-SegmentChanged", "lessonModeChanging",
           "lessonModeChanged", "playClearKeyboard", "LessonPlayerEvent-ModeChanged",
           "LessonPlayerEvent-UserSegmentChanged"});
    const auto lesson = makeLesson();
    // The second round sets the same lesson and step again and must add no event, so the list
    // below holds one round only.
    for (int times = 0; times < 2; ++times) {
        model.setCurrentLesson(lesson);
        goTo(PRACTICE);
    }
    EXPECT_THAT(takeEvents(),
                ElementsAre("lessonChanging", "customTempoChanged", "lessonChanged", "LessonPlayerEvent-LessonChanged",
                            "lessonSegmentChanging", "lessonSegmentChanged", "LessonPlayerEvent-SegmentChanged",
                            "LessonPlayerEvent-UserSegmentChanged"));

    // A tempo set by hand lasts until the mode changes: the second customTempoChanged comes from
    // the reset between lessonModeChanging and lessonModeChanged. With nothing left to reset, the
    // later mode changes do not announce it.
    model.setCurrentTempo({100, "default"});
    model.setCurrentMode(PERFORM);
    EXPECT_THAT(takeEvents(), ElementsAre("customTempoChanged", "lessonModeChanging", "customTempoChanged",
                                          "lessonModeChanged", "playClearKeyboard", "LessonPlayerEvent-ModeChanged"));
    model.setCurrentMode(PRACTICE);
    model.setCurrentMode(PERFORM);
    EXPECT_THAT(takeEvents(), testing::Not(testing::Contains("customTempoChanged")));
}

TEST_F(LessonPlayerTest, OpensTheNewestInstalledVersionAtItsFirstIncompleteStep)
{
    install(1);
    install(2);
    watch({"NavigationEvent-NAVIGATE"});
    request(requestFor(VMALessonVersion::LATEST));
    EXPECT_EQ(model.currentLesson()->version, 2);
    EXPECT_EQ(step(), std::pair(20U, PRACTICE));
    EXPECT_EQ(model.currentTempo(), std::nullopt);
    EXPECT_EQ(takeEvents().size(), 1U);

    // Results set on a step of version 2 also count for version 1, as the next request shows by
    // opening the last step.
    model.currentUserSegment()->aggregate()->practice_best_accuracy = 90;
    model.currentUserSegment()->aggregate()->perform_best_stars = 1;
    request(requestFor(1));
    EXPECT_EQ(model.currentLesson()->version, 1);
    EXPECT_EQ(step(), std::pair(20U, PERFORM)) << "all is complete, so the last step opens";
}

TEST_F(LessonPlayerTest, TheWindowGoesOnWhileThePackageIsReadAndTheNewestRequestOpens)
{
    install(1);
    install(2);
    watch({"NavigationEvent-NAVIGATE"});
    bus.dispatch(VMALessonEvent::PLAY_REQUEST, requestFor(2));
    bus.dispatch(VMALessonEvent::PLAY_REQUEST, requestFor(1));
    EXPECT_EQ(model.currentLesson(), nullptr);
    EXPECT_THAT(takeEvents(), IsEmpty());

    clock.advance(0ms);
    EXPECT_EQ(model.currentLesson()->version, 1);
    EXPECT_EQ(takeEvents().size(), 1U) << "the request that was overtaken opens nothing";
}

TEST_F(LessonPlayerTest, ARequestThatCannotBeMetChangesNothing)
{
    const auto lesson = makeLesson();
    model.setCurrentLesson(lesson);
    install(1);
    install(2, "");
    watch({"NavigationEvent-NAVIGATE", "lessonChanging", "LessonPlayerEvent-PAUSE_STOP",
           "LessonPlayerEvent-UserSegmentChanged"});
    VMALessonEvent unknownStep = requestFor(1);
    unknownStep.mode = READ;
    // In turn: no version at all, a lesson that is not installed, one without steps, a version
    // that is not installed, and a step the lesson lacks.
    for (const VMALessonEvent& request : {VMALessonEvent(), VMALessonEvent{.vmaLessonVersions = {{.lessonId = 9}}},
                                          requestFor(2), requestFor(3), unknownStep})
        this->request(request);

    const auto unknownMode = std::make_shared<UserSegment>();
    unknownMode->segment = lesson->segments.back();
    // Segment 11 offers only PRACTICE, so this pair is no step of the open lesson.
    unknownMode->mode = PERFORM;
    bus.dispatch(UserSegmentEvent::CHANGE_SEGMENT, {.userSegment = unknownMode});
    bus.dispatch(LessonPlayerEvent::OPEN_NEXT_SECTION);

    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(QString::fromStdString(storage.log()).count("ERROR"), 6);
}

TEST_F(LessonPlayerTest, APackageThatCannotBeReadIsNoLongerTakenForInstalled)
{
    install(1);
    install(2);
    const VMALessonVersion damaged{.lessonId = 8, .versionNumber = 2};
    // Cutting the compressed data to 5 bytes makes it unreadable while the version stays marked as
    // installed.
    writeFileAtomically(*damaged.vmaFile(), Zlib::deflate("<lesson").left(5));
    watch({"NavigationEvent-NAVIGATE"});
    request(requestFor(VMALessonVersion::LATEST));
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_THAT(storage.log(), HasSubstr("The lesson could not be opened"));
    VMALessonInstallDAO& installs = VMALessonInstallDAO::getInstance();
    EXPECT_EQ(installs.getById(8, 2)->status(), LessonInstallStatus::NOT_INSTALLED);
    EXPECT_EQ(installs.getById(8, 1)->status(), LessonInstallStatus::INSTALLED);

    // The failed request does not fall back by itself; it takes a second one, which now finds
    // version 1 as the newest.
    request(requestFor(VMALessonVersion::LATEST));
    EXPECT_EQ(model.currentLesson()->version, 1);
}

TEST_F(LessonPlayerTest, AStepChangeStopsTheTakeFirstAndMayOpenAnotherLesson)
{
    open(study(), READ);
    startTake();
    // READ is the last step of segment 10, so the first event leads to segment 11 and the second
    // finds nothing further. Going back takes five events to reach PLAY; the other four change
    // nothing.
    for (int times = 0; times < 2; ++times)
        bus.dispatch(LessonPlayerEvent::OPEN_NEXT_SECTION);
    EXPECT_EQ(step(), std::pair(11U, PRACTICE));
    EXPECT_EQ(model.playMode(), PlayModeType::STOPPED);
    for (int times = 0; times < 9; ++times)
        bus.dispatch(LessonPlayerEvent::OPEN_PREVIOUS_SECTION);
    EXPECT_EQ(step(), std::pair(10U, PLAY));

    install(1);
    const auto other = get<VMAFileManager>().loadLatestVMAFileForLessonId(8);
    // The step belongs to a lesson that is not open, so the lesson has to change with it.
    bus.dispatch(UserSegmentEvent::CHANGE_SEGMENT, {.userSegment = other->createUserSegments(user).back()});
    clock.advance(0ms);
    EXPECT_EQ(step(), std::pair(20U, PERFORM));
}

TEST_F(LessonPlayerTest, LoadsMusicXmlLaterAndLogsAndAnnouncesAFailure)
{
    writeFileAtomically(storage.path("good.xml"), QByteArray::fromStdString(study()));
    writeFileAtomically(storage.path("broken.xml"), "<score");
    Texts loaded;
    Texts failed;
    scope.on(bus, EngravoMusicXMLEvent::LOAD_COMPLETE,
             [&](const EngravoMusicXMLEvent& event) { loaded.emplace_back(event.xml.root().name()); });
    scope.on(bus, EngravoMusicXMLEvent::LOAD_FAILED, [&](const EngravoMusicXMLEvent& event) {
        failed.push_back(QFileInfo(event.file).fileName().toStdString());
    });
    for (const char* name : {"missing.xml", "broken.xml", "good.xml"})
        bus.dispatch(EngravoMusicXMLEvent::LOAD, {.file = storage.path(name)});
    EXPECT_THAT(loaded, IsEmpty());
    clock.advance(0ms);
    EXPECT_THAT(loaded, ElementsAre("score-partwise"));
    EXPECT_THAT(failed, ElementsAre("missing.xml", "broken.xml"));
    EXPECT_THAT(storage.log(), AllOf(HasSubstr("XML Loading IO Error: "), HasSubstr("XML Loading Parse Error: ")));
}

TEST_F(LessonPlayerTest, RendersOneScoreAtATimeAndRecoversFromAFailure)
{
    // An event without a score fails and is logged, and must not block the renders that follow.
    bus.dispatch(EngravoRenderEvent::RENDER);
    EXPECT_THAT(storage.log(), HasSubstr("could not be rendered"));
    beginRender(study());
    beginRender(notation::musicxml::pianoPiece(1));
    clock.advance(1s);
    EXPECT_TRUE(engravo.hasRenderedScore());
    EXPECT_EQ(engravo.score()->measures().size(), 4U);
}

TEST_F(LessonPlayerTest, TheVideoLeadsTheNotationThroughASyncBlock)
{
    open(study(), FOLLOW_ALONG);
    watch({"LessonPlayerVideoEvent_playVideo", "LessonPlayerVideoEvent_pauseVideo", "startPerformance"});
    bus.dispatch(LessonPlayerEvent::PLAY);
    // The video is at 13.25 s, 0.75 s into measure 2, which runs from 12.5 to 16.5 s. On the play
    // clock that measure starts at 5000 ms, hence 5750 now and 5000 + 4000 / 2 = 7000 for its
    // middle at 8 of 16 units.
    reachSyncBlock({{.measure = 2, .position = 12.5}, {.measure = 3, .position = 16.5}, {.measure = 4, .position = 18}},
                   13.25);
    EXPECT_EQ(engravo.playPlugin().currentAdjMillis(), 5750);
    EXPECT_EQ(engravo.getAdjustedTimeFromDivision({2, 8}), 7000);
    finishTake();
    // The notation has reached the end of the block, but the video goes on, so the mode stays
    // PLAYING.
    EXPECT_EQ(model.playMode(), PlayModeType::PLAYING);
    EXPECT_THAT(takeVerdicts(), IsEmpty());
    bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
    EXPECT_EQ(model.playMode(), PlayModeType::PAUSED);
    EXPECT_THAT(takeEvents(), ElementsAre("LessonPlayerVideoEvent_playVideo", "LessonPlayerVideoEvent_pauseVideo"));

    // Neither the block's range nor its timing reaches the next take.
    goTo(PRACTICE);
    // All 11 notes of the study are judged, not just those in the block's measures.
    playTake(studyStrokes());
    EXPECT_EQ(uploaded().rhythmAccNotes, 11);
}

TEST_F(LessonPlayerTest, ASyncBlockThatCannotBeFollowedIsSkipped)
{
    const SyncPoint first{.measure = 1, .position = 1};
    const SyncPoint second{.measure = 2, .position = 3};
    watch({"play", "selectionChange"});
    reachSyncBlock({first, second}, 1);
    open(study(), PLAY);
    // The blocks refused from here on have a single point, a video time that is no number, a
    // measure beyond the score, and two points at the same video time, which leave no span to
    // divide.
    reachSyncBlock({first}, 1);
    reachSyncBlock({first, second}, NaN);
    reachSyncBlock({first, {.measure = 9, .position = 3}}, 1);
    reachSyncBlock({first, {.measure = 2, .position = 1}}, 1);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(QString::fromStdString(storage.log()).count("Skipping sync block"), 4);

    // The lead-in to the first measure has no tempo to compare with the lesson's.
    reachSyncBlock({first, second}, 1);
    EXPECT_TRUE(engravo.playPlugin().isPlaying());
    EXPECT_EQ(engravo.tempoPlugin().tempoFactor, 1);
}

TEST_F(LessonPlayerTest, ARecordOfWatchingUpdatesTheTotals)
{
    open(study(), PLAY);
    watch({"invalidateScores"});
    sendPracticeRecord(openPracticeRecord(*user, model, PracticeRecordMode::VIDEO, 1'700'000'000'000), user,
                       get<PracticeRecordManager>(), bus);
    EXPECT_TRUE(uploaded().uuid.startsWith("YA-LOYW3V28-"));
    // The totals arrive with this answer; until then the upload is still waiting.
    recordService.uploads.back().accept();
    EXPECT_EQ(user->total_time, 60U);
    EXPECT_EQ(takeEvents().size(), 1U);
}

} // namespace

} // namespace velmora
