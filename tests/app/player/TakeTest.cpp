/*
 * Plays whole takes on a simulated clock and checks what the player judges, marks, sounds and
 * uploads. A test opens a score in a mode, adjusts the model, then starts a take, sends strokes at
 * times in the score and finishes or stops it. Results are read from the verdicts, the note heads,
 * the log of engine calls and the uploads. An upload waits until the test answers it, so the
 * moment before the reply can be checked as well as the one after.
 */
#include "app/player/PlayerTest.h"

namespace velmora {
namespace {

using enum LessonModeType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Tints of note heads and marks: green is accurate, pink mistimed, and red a missed note or a
// wrong key.
constexpr QRgb GREEN = 0x4EAA14;
constexpr QRgb RED = 0xA71E1A;
constexpr QRgb PINK = 0xFF9191;

class TakeTest : public PlayerTest {
protected:
    void watchResults()
    {
        watch({"closeAllSongs", "invalidateScores", "LessonPlayerEvent-OPEN_RESULTS", "disablePlayButton"});
    }

    static std::shared_ptr<LessonAssetMetadata> audioFile(const QString& name, unsigned bitRate, bool isOnDisk = true)
    {
        const auto asset = std::make_shared<LessonAssetMetadata>();
        asset->filename = name;
        asset->mime = "audio/ogg";
        asset->bitRate = bitRate;
        asset->attachedType = "Lesson";
        asset->owner = AssetOwner();
        // An empty file is enough to make the asset count as present. Without it the asset names a
        // file that does not exist.
        if (isOnDisk)
            writeFileAtomically(*asset->file(), "");
        return asset;
    }

    // Starts a take and returns what it announces while being prepared. The listener has to be in
    // place before startTake, and it writes to a local, so an announcement after startTake returns
    // would be lost. The take is still running afterwards, so callers go straight on to play.
    PerformanceInfo queuedInfo()
    {
        PerformanceInfo info;
        const Connection queued =
            bus.listen(PerformanceManagerEvent::PREPARING_PERFORMANCE,
                       [&](const PerformanceManagerEvent& event) { info = event.performanceInfo; });
        startTake();
        return info;
    }
};

TEST_F(TakeTest, AScoreIsAnnouncedAsRenderedOnlyOnceItsStopsAreMapped)
{
    // Each slice maps one measure, as if each took all the time a slice has.
    const Millis usual = std::exchange(notation::PlayPlugin::MappingSlice, 0ms);
    // Stays empty until the event arrives, which tells "not announced yet" from "announced but not
    // playable".
    std::optional<bool> playableWhenAnnounced;
    scope.on(bus, notation::RenderEvent::COMPLETE, [&] { playableWhenAnnounced = engravo.hasRenderedScore(); });
    model.setCurrentLesson(makeLesson());
    goTo(PRACTICE);
    beginRender(study());
    const bool mapping = clock.advanceUntil([&] { return engravo.playPlugin().isMapping(); });
    // The slice length is shared by all tests, so it is put back before the assertion, which would
    // leave the function on failure.
    notation::PlayPlugin::MappingSlice = usual;
    ASSERT_TRUE(mapping);
    EXPECT_TRUE(engravo.isRendering()) << "a second render would wait";
    EXPECT_EQ(playableWhenAnnounced, std::nullopt);

    bus.dispatch(PerformanceEvent::START_PERFORMANCE);
    EXPECT_EQ(model.playMode(), PlayModeType::STOPPED) << "no take before the score is announced";
    clock.advanceUntil([&] { return !engravo.isRendering(); });
    EXPECT_EQ(playableWhenAnnounced, true);
    bus.dispatch(PerformanceEvent::START_PERFORMANCE);
    EXPECT_EQ(model.playMode(), PlayModeType::PLAYING);
}

TEST_F(TakeTest, APerfectPerformanceIsUploadedAndOpensItsResults)
{
    open(study(), PERFORM);
    watchResults();
    // Taken before the take is started, so the duration compared below includes the time before
    // the first note.
    const double began = clock.now();
    playTake(studyStrokes());

    EXPECT_THAT(counts(), ElementsAre(11, 0, 0, 0));
    EXPECT_EQ(headsColored(GREEN), 11);
    EXPECT_EQ(model.playMode(), PlayModeType::STOPPED);
    const PracticeRecord& record = uploaded();
    EXPECT_EQ(std::tuple(record.user_id, record.lesson_id, record.segment_id, record.totalNotes),
              std::tuple(1234U, 5U, 10U, 11U));
    EXPECT_EQ(record.mode + ' ' + record.hands, "perform both");
    EXPECT_TRUE(record.uuid.startsWith("YA-"));
    EXPECT_NEAR(record.duration, clock.now() - began, 1);
    EXPECT_NEAR(record.noteScore, 0.9620676, 1e-7);
    EXPECT_NEAR(record.totalScore, 0.00038483, 1e-8);
    EXPECT_EQ(std::tuple(record.bonusScore, record.starScore, record.scorePercentage, record.tempo),
              std::tuple(0, 5, 100, 1));
    // The record is sent but not yet answered, so no result may open.
    EXPECT_THAT(takeEvents(), IsEmpty());

    recordService.uploads.back().accept();
    EXPECT_THAT(takeEvents(), ElementsAre("closeAllSongs", "invalidateScores", "LessonPlayerEvent-OPEN_RESULTS",
                                          "disablePlayButton"));
    EXPECT_EQ(user->total_points, 500U);
    EXPECT_EQ(model.currentRecord->id, 99U);
    EXPECT_EQ(std::tuple(model.currentRecordEarnedTimePoints, model.currentRecordEarnedPerformancePoints,
                         model.currentRecordEarnedStars),
              std::tuple(3, 40, 2));
}

TEST_F(TakeTest, SilenceMissesEachNoteOnceItsWindowHasPassed)
{
    open(study(), PERFORM);
    startTake();
    // The first note is due at 0. It is still open at 228 ms and given up by 245.
    tickAt(228);
    EXPECT_THAT(takeVerdicts(), IsEmpty());
    tickAt(245);
    EXPECT_THAT(takeVerdicts(), ElementsAre("absent 60"));
    finishTake();

    EXPECT_EQ(headsColored(RED), 11);
    EXPECT_EQ(
        std::tuple(uploaded().missedNotes, uploaded().noteScore, uploaded().starScore, uploaded().scorePercentage),
        std::tuple(11, 0, 0, 0));
}

TEST_F(TakeTest, FaultsAreCountedAndMarkedUntilTheNextTake)
{
    open(study(), PERFORM);
    std::vector<Stroke> strokes = studyStrokes();
    // This E4 is due at 1200. At 200 ms late it still counts as played, but as mistimed.
    strokes[2] = {E4, 1400};
    // One changed stroke makes two faults: the E4 due at 3600 is missed, and the A4 is a wrong
    // key. That leaves 9 accurate notes out of 11 printed plus 1 wrong, which is 75 percent.
    strokes[5] = {A4, 5200};
    playTake(strokes);

    const PracticeRecord& record = uploaded();
    EXPECT_EQ(std::tuple(record.rhythmAccNotes, record.rhythmInAccNotes, record.wrongNotes, record.missedNotes),
              std::tuple(9, 1, 1, 1));
    EXPECT_NEAR(record.noteScore, 0.6479257, 1e-7);
    EXPECT_EQ(std::tuple(record.starScore, record.scorePercentage), std::tuple(3, 75));
    EXPECT_EQ(std::tuple(headsColored(GREEN), headsColored(PINK), headsColored(RED)), std::tuple(9, 1, 1));
    // The mistimed note and the wrong key get a mark. The missed note has a red head but no mark.
    ASSERT_EQ(marks().size(), 2U);
    EXPECT_EQ(marks()[0]->tint(), PINK);
    EXPECT_EQ(marks()[1]->tint(), RED);

    startTake();
    EXPECT_THAT(marks(), IsEmpty());
    // All 11 heads are back to no tint, so nothing of the last take shows through.
    EXPECT_EQ(headsColored(0), 11);
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0, 0));
}

TEST_F(TakeTest, TheLessonsTempoRulesOverTheScoresOwn)
{
    using namespace notation::musicxml;
    // The score marks 50 quarters a minute in cut time, which is 25 halves; the lesson plays 40 halves.
    const std::string largo = direction(tag("words", "Largo"), "<sound tempo='50'/>");
    open(solo({largo + note("C4", 8) + note("D4", 8), note("E4", 16)}, TREBLE + meter(2, 2)), PRACTICE, makeLesson(40));
    EXPECT_EQ(queuedInfo().tempo, 40);
    // The factor is the lesson's 40 halves over the score's 25. At 40 a minute a half lasts 1500
    // ms, so measure 2 starts at 3000.
    EXPECT_DOUBLE_EQ(engravo.tempoPlugin().tempoFactor, 1.6);
    EXPECT_EQ(engravo.tempoPlugin().getAdjustedTimeFromDivision({2, 0}), 3000);
}

TEST_F(TakeTest, ASlowTakeStretchesTheScoreAndTheAccompanimentOffset)
{
    open(study(), PRACTICE);
    model.setCurrentTempo({60});
    // An offset of 2000 ms at full tempo becomes 2000 / 0.6 = 3333 ms.
    EXPECT_EQ(queuedInfo().accompStartMillis, 3333);
    EXPECT_DOUBLE_EQ(engravo.tempoPlugin().tempoFactor, 0.6);
    std::vector<Stroke> strokes;
    // The strokes are stretched in the same way, so the D4 due at 600 is now played at 1000.
    for (const Stroke& stroke : studyStrokes())
        strokes.push_back({stroke.pitch, stroke.down / 0.6});
    play(strokes);
    finishTake();

    EXPECT_THAT(counts(), ElementsAre(11, 0, 0, 0));
    // The record does not hold the factor itself: 0.6 is stored as 0.5.
    EXPECT_EQ(uploaded().tempo, 0.5);
    // This take has no note score. NaN equals nothing, not even itself, so it needs isnan.
    EXPECT_TRUE(std::isnan(uploaded().noteScore));
}

TEST_F(TakeTest, OnlyPracticeLoopsAndItDoesSoWithAShortCountInAndNoRecord)
{
    open(study(), PRACTICE);
    model.loopingEnabled = true;
    // Nothing is played in the first pass, and the take starts over by itself instead of ending.
    playTake({});
    EXPECT_EQ(model.playMode(), PlayModeType::PLAYING);
    // Reading the calls also empties the list, so the next check sees the second count-in alone.
    EXPECT_THAT(engine.takeCalls(), Not(Contains("setCountInMap [set,go]")));
    awaitCountIn();
    EXPECT_THAT(engine.takeCalls(), Contains("setCountInMap [set,go]"));
    play(studyStrokes());
    // The notes missed in the first pass are gone, as the counts start afresh with each pass.
    EXPECT_THAT(counts(), ElementsAre(11, 0, 0, 0));

    bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
    EXPECT_THAT(recordService.uploads, IsEmpty());
    // Looping is still switched on here, yet a performance ends after one pass and is uploaded.
    goTo(PERFORM);
    playTake({});
    EXPECT_EQ(model.playMode(), PlayModeType::STOPPED);
    EXPECT_EQ(recordService.uploads.size(), 1U);
}

TEST_F(TakeTest, AStopAtAnyMomentEndsTheTakeForGood)
{
    open(study(), PRACTICE);
    // The stops come at once, after 1 s and after 6 s, where no value means that the clock does
    // not move at all between play and stop.
    for (const std::optional<Millis> delay : {std::optional<Millis>(), {1s}, {6s}}) {
        bus.dispatch(LessonPlayerEvent::PLAY);
        if (delay)
            clock.advance(*delay);
        bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
        takeVerdicts();
        engine.takeCalls();
        // A count-in that reports its end after the stop must not bring the take back. The minute
        // that follows is longer than the whole piece, so a take still running would show itself.
        bus.dispatch(CountInPerformanceEvent::COUNT_IN_COMPLETE);
        clock.advance(1min);

        EXPECT_EQ(model.playMode(), PlayModeType::STOPPED);
        EXPECT_THAT(engine.calls, IsEmpty());
        EXPECT_THAT(takeVerdicts(), IsEmpty());
    }
    EXPECT_THAT(recordService.uploads, IsEmpty());

    watch({"prepare"});
    // The clock stands still between these requests. The stop cancels the first play, and the last
    // play repeats one already under way, so a single take is prepared.
    for (const auto request :
         {LessonPlayerEvent::PLAY, LessonPlayerEvent::PAUSE_STOP, LessonPlayerEvent::PLAY, LessonPlayerEvent::PLAY})
        bus.dispatch(request);
    clock.advance(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("prepare"));
}

TEST_F(TakeTest, AStopHalfwayKeepsWhatWasJudgedAndSendsNothing)
{
    open(study(), PERFORM);
    watchResults();
    const std::vector<Stroke> strokes = studyStrokes();
    startTake();
    play({strokes.begin(), strokes.begin() + 4});
    advanceTo(2400);
    // The fifth note is pressed and not let go, so the stop at 3000 finds a key held.
    key(G4);
    advanceTo(3000);
    bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
    clock.advance(1min);

    // Five notes were judged before the stop. The other six never turn into missed ones, even
    // though a minute has passed.
    EXPECT_THAT(takeVerdicts(), ElementsAre("correct 60", "correct 62", "correct 64", "correct 65", "correct 67"));
    EXPECT_EQ(model.playMode(), PlayModeType::STOPPED);
    // The key is still down, so it stays lit, but the piano lets it go.
    EXPECT_THAT(engine.takeCalls(), Contains("noteReleased 67"));
    EXPECT_EQ(headsColored(GREEN), 5);
    EXPECT_THAT(recordService.uploads, IsEmpty());
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(TakeTest, ARangeIsPlayedFromItsStartAndNotScored)
{
    // Without a tempo mark, the lesson's tempo places the accompaniment.
    using namespace notation::musicxml;
    open(solo({note("C4", 16), note("D4", 8) + note("E4", 8), note("F4", 16), note("G4", 16)}), PRACTICE,
         makeLesson(120));
    // The range runs from division 8 of measure 2, its second half note, to the last of the 16
    // divisions in measure 3.
    engravo.setDivisionSelection({2, 8}, {3, 15});
    const PerformanceInfo info = queuedInfo();
    // At 120 a quarter lasts 500 ms, so the range starts at 2000 + 1000 = 3000. The accompaniment
    // starts 2000 ms further on.
    EXPECT_EQ(std::tuple(info.startPosition, info.accompStartMillis), std::tuple(3000, 5000));
    play({{E4, 3000}});
    finishTake();

    // The F4 is missed because it lies in the range. The notes before it and the G4 after it are
    // not judged at all.
    EXPECT_THAT(takeVerdicts(), ElementsAre("correct 64", "absent 65"));
    EXPECT_THAT(recordService.uploads, IsEmpty());
}

TEST_F(TakeTest, NoTakeStartsWithoutARenderedScoreOrATempo)
{
    // The reasons differ from one another, so a log entry from an earlier refusal cannot satisfy a
    // later check.
    const auto expectRefusal = [&](const char* reason) {
        bus.dispatch(LessonPlayerEvent::PLAY);
        EXPECT_EQ(model.playMode(), PlayModeType::STOPPED);
        EXPECT_THAT(storage.log(), HasSubstr(reason));
    };
    expectRefusal("no lesson is open");
    model.setCurrentLesson(makeLesson());
    goTo(PRACTICE);
    beginRender(study());
    expectRefusal("no score is rendered");
    // Gives the render time to finish, so that the missing tempo is the one obstacle left.
    clock.advance(1s);
    model.setCurrentLesson(makeLesson(0));
    expectRefusal("has no tempo");
}

TEST_F(TakeTest, ResultsOpenOnlyForTheStoredRecordOfTheLatestTake)
{
    open(study(), PERFORM);
    watchResults();
    playTake({});
    // The reply carries new totals but no stored record, so the points change and no results open.
    recordService.uploads.back().reply.resolve({.user = UserTotals{.total_points = 7}});
    EXPECT_THAT(takeEvents(), ElementsAre("invalidateScores"));
    EXPECT_EQ(user->total_points, 7U);

    playTake({});
    startTake();
    // The second take's upload is still unanswered while a third take runs. Its late reply may
    // refresh the scores, but must neither open results nor replace the record of the running
    // take.
    const auto running = model.currentRecord;
    recordService.uploads.back().accept();
    EXPECT_THAT(takeEvents(), ElementsAre("invalidateScores"));
    EXPECT_EQ(model.currentRecord, running);

    get<VelmoraModel>().setOfflineMode(true);
    finishTake();
    EXPECT_THAT(takeEvents(), IsEmpty());
    // The take finished offline goes to the local profile. The two earlier ones were sent and are
    // not kept there.
    EXPECT_EQ(user->localUserProfile()->practiceRecords.size(), 1U);
}

TEST_F(TakeTest, PlayOverADocumentStartsNoTakeThoughAScoreIsRendered)
{
    open(study(), READ);
    bus.dispatch(LessonPlayerEvent::PLAY);
    clock.advance(30s);
    EXPECT_EQ(model.playMode(), PlayModeType::STOPPED);
    EXPECT_FALSE(model.currentRecord);
    EXPECT_THAT(recordService.uploads, IsEmpty());
    EXPECT_THAT(storage.log(), HasSubstr("nothing to play"));
}

TEST_F(TakeTest, AccompanimentIsChosenByTempoAndQuality)
{
    const auto lesson = makeLesson();
    // The first track has a 128 file and uses it. The second lists one that is not on disk and
    // falls back to 320. The others are left out: one lists 320 alone, one is excluded from
    // playback, and one is for tempo 60 while the take runs at 100.
    lesson->audioTracks = {{.tempo = 100, .assets = {audioFile("low", 44), audioFile("wanted", 128)}},
                           {.tempo = 100, .assets = {audioFile("missing", 128, false), audioFile("fallback", 320)}},
                           {.tempo = 100, .assets = {audioFile("otherQuality", 320)}},
                           {.tempo = 100, .includeInPlayback = false, .assets = {audioFile("muted", 128)}},
                           {.tempo = 60, .assets = {audioFile("slow", 128)}}};
    open(study(), PRACTICE, lesson);
    const PerformanceInfo info = queuedInfo();

    ASSERT_EQ(info.accompanimentURLs.size(), 2);
    EXPECT_TRUE(info.accompanimentURLs[0].endsWith("/wanted") && info.accompanimentURLs[1].endsWith("/fallback"));
    EXPECT_THAT(engine.calls, Contains("setWavPosition 1 2"));
    EXPECT_THAT(engine.calls, Contains("startWavTracks [0,1]"));
}

TEST_F(TakeTest, EverySoundStartsOnTheDownbeatAndStopsWithTheTake)
{
    const auto lesson = makeLesson();
    // Eleven tracks are one more than the ten slots that get started, so the last is dropped.
    lesson->audioTracks.assign(11, {.tempo = 100, .assets = {audioFile("band", 128)}});
    open(study(), PRACTICE, lesson);
    model.recordingEnabled = true;
    // Bus events are written into the engine's own list, which gives one order for both kinds.
    for (const char* type : {"play", "enablePlayButton"})
        scope.onAnyClass(bus, type, [this, type] { engine.calls.push_back(type); });
    bus.dispatch(LessonPlayerEvent::PLAY);
    clock.advance(1s);
    // Drops the calls made while preparing, so the next check sees what happens from here to the
    // downbeat.
    engine.takeCalls();
    awaitCountIn();
    const std::string slots = "[0,1,2,3,4,5,6,7,8,9]";
    EXPECT_THAT(engine.takeCalls(),
                ElementsAre("startWavTracks " + slots, "play", "enablePlayButton", "startRecording 1",
                            HasSubstr("setMetronomeTickMap"), "startMetronome 100 0"));
    // This key is held when the stop comes, which is why the last expected call releases 60.
    key(C4);
    bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
    EXPECT_THAT(engine.takeCalls(), ElementsAre("stopCountIn", "stopMetronome", "stopWavTracks " + slots,
                                                "stopRecording", "noteReleased 60"));
    EXPECT_EQ(dialogs.showing.size(), 1U);

    // Without accompaniment the start call is still made, but with no slots.
    model.accompanimentsEnabled = false;
    startTake();
    EXPECT_THAT(engine.calls, Contains("startWavTracks []"));
}

TEST_F(TakeTest, ATakeOutlivesANewRenderOfItsScore)
{
    open(study(), PERFORM);
    // A weak pointer watches the first score without keeping it alive, so the last check can tell
    // when the player lets it go.
    const std::weak_ptr first = engravo.score();
    const std::vector<Stroke> strokes = studyStrokes();
    startTake();
    play({strokes.begin(), strokes.begin() + 5});
    model.setNotationLabelStyle(NotationLabelStyle::NOTE_NAMES);
    // A second render replaces the score and its views after five strokes. The rest of the take
    // must be judged as before and marked on the new views.
    show(study());
    play({{A4, 3000}});
    play({strokes.begin() + 5, strokes.end()});
    finishTake();

    EXPECT_THAT(counts(), ElementsAre(11, 0, 1, 0));
    EXPECT_EQ(marks().size(), 1U);
    // Eleven accurate notes out of 11 printed plus 1 wrong is 91.7, rounded to 92.
    EXPECT_EQ(uploaded().scorePercentage, 92);
    startTake();
    // The old score had to last as long as the take that began on it. Starting the next take
    // releases it.
    EXPECT_TRUE(first.expired());
}

} // namespace

} // namespace velmora
