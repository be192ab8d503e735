/*
 * Plays timed key strokes against small scores on a manual clock and checks how every press and
 * note is judged. A verdict text joins a result and a MIDI pitch, and the texts are compared in
 * the order they were given; reading them empties the list. At tempo 100 a 4/4 measure of 16 units
 * lasts 2400 ms, so one unit is 150 ms, and the stroke times follow from that.
 */
#include "app/player/PlayerTest.h"
#include "notation/musicxml/RealScores.h"
#include "platform/display/Stage.h"
#include "support/TestFiles.h"

namespace velmora {
namespace {

using enum LessonModeType;
using namespace notation::musicxml;
using testing::ElementsAre;
using testing::IsEmpty;

using EvaluationTest = PlayerTest;

const std::string TIE_START = notations("<tied type='start'/>");
const std::string TIE_STOP = notations("<tied type='stop'/>");
const std::string SECOND_VOICE = "<voice>2</voice>";

// Both windows follow the length of a beat: 174 ms at tempo 100 becomes 174 * 100 / 60 = 290 at
// 60. At 200 that sum would give 87 and 114, but the expected 100 and 120 show that fast tempos
// stop narrowing them.
TEST_F(EvaluationTest, WindowsNarrowWithTempoAndDifficulty)
{
    const std::array<unsigned, 4> cases[] = {{60, 1, 290, 380},  {100, 1, 174, 228}, {100, 5, 158, 207},
                                             {100, 9, 142, 186}, {120, 9, 118, 155}, {200, 1, 100, 120},
                                             {100, 0, 177, 233}};
    const auto& evaluation = get<PerformanceEvaluationManager>();
    for (const auto& [tempo, difficulty, correct, close] : cases) {
        model.setCurrentLesson(makeLesson(tempo, difficulty));
        bus.dispatch(LessonPlayerEvent::PREPARE);
        EXPECT_EQ(std::pair(evaluation.correctTimeOffsetMS(), evaluation.absentTimeOffsetMS()),
                  std::pair(correct, close))
            << tempo << " at difficulty " << difficulty;
    }
}

// A distance loses its fraction before it is compared: 173.9 counts as 173 and is correct, 174 is
// mistimed, 228.9 still passes as 228, and 229 is out. An early press is extraneous before its
// note runs out; a late one finds the note already absent, so the two verdicts change places.
TEST_F(EvaluationTest, APressIsJudgedByItsDistanceInWholeMilliseconds)
{
    open(solo({rest(8) + note("C4", 8)}), PERFORM);
    const std::pair<double, Texts> cases[] = {{-229, {"extraneous 60", "absent 60"}},
                                              {-228.9, {"incorrectTime 60"}},
                                              {-174, {"incorrectTime 60"}},
                                              {-173.9, {"correct 60"}},
                                              {173.9, {"correct 60"}},
                                              {174, {"incorrectTime 60"}},
                                              {228, {"incorrectTime 60"}},
                                              {229, {"absent 60", "extraneous 60"}}};
    for (const auto& [offset, verdicts] : cases) {
        startTake();
        // The rest puts the note at 1200 ms.
        tickAt(1200 + offset);
        key(C4);
        key(C4, 0);
        finishTake();
        EXPECT_EQ(takeVerdicts(), verdicts) << offset;
    }
}

TEST_F(EvaluationTest, JudgesChordsTiesOrnamentsAndVoices)
{
    // The tied half falls due at 1200 ms and needs the key to be down then, so a release at 1300
    // passes and one at 1100 does not. A second press at 900 cannot mend a broken tie, but one at
    // 600 earns the tied note if the first was never struck.
    const std::string tiedHalves = note("C4", 8, TIE_START) + note("C4", 8, TIE_STOP);
    const std::string slurStart = notations("<slur type='start'/>");
    const std::string slurStop = notations("<slur type='stop'/>");
    // In 3/8 the eighth takes the beat of 600 ms, so D4 fills 2400 to 3000 and E4 is due at 3000.
    const struct {
        const char* name;
        std::vector<std::string> measures;
        // A C4 at 190 is 190 ms from the note at 0 but 110 ms from the one at 300, so it goes to
        // the second and the first runs out.
        std::vector<Stroke> strokes;
        Texts verdicts;
    } cases[] = {
        {"a chord with a wrong key",
         {note("C4", 16) + note("E4", 16, CHORD) + note("G4", 16, CHORD)},
         {{G4, 20}, {F4, 30}, {C4, 40}},
         {"correct 67", "extraneous 65", "correct 60", "absent 64"}},
        {"a key struck twice", {note("C4", 16)}, {{C4, 20, 30}, {C4, 60}}, {"correct 60", "extraneous 60"}},
        {"the nearer of two notes is taken",
         {note("C4", 2) + note("C4", 2) + rest(12)},
         {{C4, 190}},
         {"correct 60", "absent 60"}},
        {"a tie that is held", {tiedHalves}, {{C4, 0, 1300}}, {"correct 60", "correct 60"}},
        {"a tie that is let go", {tiedHalves}, {{C4, 0, 1100}}, {"correct 60", "absent 60"}},
        {"a tie that is struck again",
         {tiedHalves},
         {{C4, 0, 500}, {C4, 900, 1300}},
         {"correct 60", "extraneous 60", "absent 60"}},
        {"a tie that is joined late", {tiedHalves}, {{C4, 600, 1300}}, {"absent 60", "extraneous 60", "correct 60"}},
        {"a chain of three",
         {note("C4", 4, TIE_START) + note("C4", 4, notations("<tied type='stop'/><tied type='start'/>")) +
          note("C4", 8, TIE_STOP)},
         {{C4, 0, 700}},
         {"correct 60", "correct 60", "absent 60"}},
        {"a slurred grace note",
         {note("D4", 0, slurStart) + note("C4", 16, slurStop)},
         {{D4, 20, 50}, {C4, 60}},
         {"correct 62", "correct 60"}},
        {"a mordent in grace notes",
         {note("C4", 0, slurStart) + note("D4", 0) + note("C4", 16, slurStop)},
         {{C4, 20, 40}, {D4, 40, 60}, {C4, 60}},
         {"correct 60", "correct 62", "correct 60"}},
        {"two voices in unison",
         {note("C4", 16) + backup(16) + note("C4", 8, SECOND_VOICE)},
         {{C4, 0}},
         {"correct 60", "correct 60"}},
        {"a change of beat unit",
         {note("C4", 16), tag("attributes", meter(3, 8)) + note("D4", 2) + note("E4", 4)},
         {{C4, 0}, {D4, 2400}, {E4, 3000}},
         {"correct 60", "correct 62", "correct 64"}},
        {"an unprinted note in a chord",
         {note("C4", 16) + "<note print-object='no'>" + note("E4", 16, CHORD).substr(6)},
         {{C4, 0}, {E4, 0}},
         {"correct 60", "correct 64"}},
        {"a note without a pitch", {tag("note", lasting(8)) + note("C4", 8)}, {{C4, 1200}}, {"correct 60"}},
    };
    for (const auto& [name, measures, strokes, verdicts] : cases) {
        open(solo(measures), PERFORM);
        playTake(strokes);
        EXPECT_EQ(takeVerdicts(), verdicts) << name;
    }
}

TEST_F(EvaluationTest, UnderThePedalAReleaseEndsOnlyThePressItBelongsTo)
{
    // A key struck and let go under the pedal, then struck again for a note that is tied on: the first release comes
    // only when the pedal lifts, while the tie is still held.
    const std::string repeatedThenTied = note("C4", 4) + note("C4", 4, TIE_START) + note("C4", 8, TIE_STOP);
    using Event = std::pair<double, std::string>;
    // The tied note falls due at 1200 ms. In the first case the pedal lifts at 900 and ends only
    // the first press. With the key itself up at 900 the pedal alone holds the note, so lifting it
    // at 1000 loses the tie and at 1300 keeps it.
    const struct {
        const char* name;
        std::vector<Event> events;
        Texts verdicts;
    } cases[] = {
        {"the tie is held",
         {{0, "+"}, {0, "60,90"}, {300, "60,0"}, {600, "60,90"}, {900, "-"}, {2000, "60,0"}},
         {"correct 60", "correct 60", "correct 60"}},
        {"the tie's own key is let go before the pedal lifts",
         {{0, "+"}, {0, "60,90"}, {300, "60,0"}, {600, "60,90"}, {900, "60,0"}, {1000, "-"}},
         {"correct 60", "correct 60", "absent 60"}},
        {"the tie's own key is let go under the pedal, which holds it",
         {{0, "+"}, {0, "60,90"}, {300, "60,0"}, {600, "60,90"}, {900, "60,0"}, {1300, "-"}},
         {"correct 60", "correct 60", "correct 60"}},
    };
    for (const auto& [name, events, verdicts] : cases) {
        open(solo({repeatedThenTied}), PERFORM);
        startTake();
        for (const auto& [time, message] : events) {
            advanceTo(time);
            engine.sendMidi(message);
            clock.advance(0ms);
        }
        finishTake();
        EXPECT_EQ(takeVerdicts(), verdicts) << name;
    }
}

TEST_F(EvaluationTest, OnlyKeysStillHeldAfterTheCountInAreJudged)
{
    open(study(), PERFORM);
    bus.dispatch(LessonPlayerEvent::PLAY);
    clock.advance(1s);
    // This key is up again before the count-in ends and is not even extraneous; C4 stays down and
    // is judged once the play clock runs.
    key(A4);
    key(A4, 0);
    key(C4);
    awaitCountIn();
    EXPECT_THAT(takeVerdicts(), IsEmpty());
    advanceTo(17);
    EXPECT_THAT(takeVerdicts(), ElementsAre("correct 60"));
}

TEST_F(EvaluationTest, WithoutFeedbackOnlyAMistimedHeadIsColoured)
{
    open(study(), PERFORM);
    model.instantFeedbackEnabled = false;
    playTake({{C4, 0}, {D4, 800}, {A4, 1000}});

    // In order: correct, mistimed, extraneous, absent. All are still counted although no mark is
    // drawn and the score stays at 0.
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1, 9));
    EXPECT_THAT(marks(), IsEmpty());
    EXPECT_EQ(std::tuple(headsColored(0xFF9191), headsColored(0x4EAA14), headsColored(0xA71E1A)), std::tuple(1, 0, 0));
    EXPECT_EQ(get<ScoringModel>().noteScore, 0);
}

TEST_F(EvaluationTest, AMarkStandsAtItsPitchAndReplaysItsKeyWithoutAVerdict)
{
    open(study(), PERFORM);
    Stage stage;
    stage.addChild(systemViews().front());
    startTake();
    play({{C4, 0}, {A4 + 9, 300}});
    takeVerdicts();
    ASSERT_EQ(marks().size(), 1U);
    const EvaluationDisplayNote& mark = *marks().front();
    EXPECT_EQ(mark.y(), 0) << "F sharp lies on the top line";
    ASSERT_EQ(mark.children().size(), 2U);
    EXPECT_EQ(mark.children().back()->x(), -16);

    const QPointF head = mark.mapTo(stage, {});
    stage.press(head);
    EXPECT_THAT(litKeys, ElementsAre(A4 + 9));
    // Letting go far outside the mark must still release the key.
    stage.release({-500, -500});
    EXPECT_THAT(litKeys, IsEmpty());
    EXPECT_THAT(takeVerdicts(), IsEmpty());

    stage.press(head);
    // The mark goes while it is pressed, so clearing has to release its key, or the key would stay
    // lit.
    get<SystemEvaluationNotesManager>().clearEvaluatedNotes();
    EXPECT_THAT(litKeys, IsEmpty());
}

TEST_F(EvaluationTest, APressThatHasNoPlaceOnTheScoreStillCounts)
{
    open(solo({note("C4", 16)}, "<clef><sign>C</sign><line>3</line></clef>" + meter(4, 4)), PERFORM);
    // Both presses come more than 228 ms after the note at 0, so they are extraneous and the note
    // is absent.
    playTake({{C4, 1000}, {A4, 1500}});
    EXPECT_THAT(counts(), ElementsAre(0, 0, 2, 1));
    EXPECT_THAT(marks(), IsEmpty());
}

TEST_F(EvaluationTest, AFlawlessPianistMakesNoFaultInRealScores)
{
    // The generated piece gives the loop a score even when no real piano score is found.
    std::vector<std::pair<std::string, std::string>> scores{{"generated", pianoPiece(8)}};
    for (const std::filesystem::path& file : notation::realScores())
        if (file.parent_path().filename() == "piano")
            scores.emplace_back(file.filename(), contentsOf(file));
    for (const auto& [name, text] : scores) {
        open(text, PERFORM, makeLesson(100, 9));
        startTake();
        // The strokes are worked out from the score just opened, so this must follow `open`.
        play(flawlessStrokes(engravo));
        finishTake();
        EXPECT_THAT(counts(), ElementsAre(scoring.getTotalNumNotes(), 0, 0, 0)) << name;
    }
}

} // namespace

} // namespace velmora
