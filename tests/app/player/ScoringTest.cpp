/*
 * Checks the arithmetic behind streaks, scores and bonuses. The SongScoringTest cases drive a
 * SongScoringModel directly, by feeding it judged notes, setting its counters or letting it count
 * the notes and sections of a parsed score. The last test instead plays a whole piece through the
 * player fixture and reads the tally left in ScoringModel.
 */
#include "app/player/PlayerTest.h"

namespace velmora {
namespace {

using namespace notation::musicxml;
using notation::NoteType;
using testing::ElementsAre;

std::vector<int> streaksAfter(const std::vector<std::pair<bool, double>>& verdicts)
{
    SongScoringModel scoring;
    std::vector<int> streaks;
    for (const auto& [isCorrect, measure] : verdicts) {
        scoring.calculateStreak(isCorrect, measure);
        streaks.push_back(scoring.currentStreak);
    }
    return streaks;
}

TEST(SongScoringTest, TheStreakCountsCleanMeasuresButNotAPickup)
{
    // The first correct note of a new measure raises the streak: a second one in measure 1 leaves
    // it at 0, and measure 2 makes it 1. The mistake in measure 3 sets it back to 0.
    EXPECT_THAT(streaksAfter({{true, 1}, {true, 1}, {true, 2}, {false, 3}, {true, 3}, {true, 4}}),
                ElementsAre(0, 0, 1, 0, 0, 1));
    // Measure 0 is the pickup, so moving on to measure 1 earns nothing.
    EXPECT_THAT(streaksAfter({{true, 0}, {true, 1}, {true, 2}}), ElementsAre(0, 0, 1));
}

TEST(SongScoringTest, AWrongKeyCostsAWholeNote)
{
    SongScoringModel scoring;
    scoring.numQuarterNotes = 16;
    for (int note = 0; note < 16; ++note) {
        scoring.calculateStreak(true, note / 4 + 1);
        scoring.caluculateNoteScore(NoteType::QUARTER, 1);
    }
    EXPECT_NEAR(scoring.getSongScore(), 0.96425, 1e-9);
    EXPECT_EQ(scoring.getStarsScore(), 5);
    scoring.numWrong = 1;
    EXPECT_NEAR(scoring.getSongScore(), 0.8652917, 1e-7);
    EXPECT_EQ(scoring.getStarsScore(), 4);
    // Twenty wrong keys would cost more than was earned, and the score stops at 0.
    scoring.numWrong = 20;
    EXPECT_EQ(scoring.getSongScore(), 0);

    // The 18 accurate notes are cut to the 16 printed, and wrong keys enlarge the whole: 16 / (16
    // + 4) is 80 percent.
    scoring.numRhythmAccurate = 18;
    scoring.numWrong = 4;
    EXPECT_EQ(scoring.getPracticePercentage(), 80) << "no more notes are accurate than are printed";
}

TEST(SongScoringTest, CountsPrintedNotesByWeight)
{
    const auto typed = [](Text type) {
        return tag("note", "<pitch><step>C</step><octave>4</octave></pitch><duration>4</duration>" + tag("type", type));
    };
    const auto score = readScore(
        solo({note("C4", 16), note("C4", 8) + rest() + note("C4"), typed("breve") + typed("maxima") + note("C4", 2)}));
    SongScoringModel scoring;
    // The breve and the maxima land in the last count with the eighth, which makes 3. The rest
    // counts nowhere.
    scoring.findAllNoteTypes(score->systems);
    EXPECT_EQ(
        std::tuple(scoring.numWholeNotes, scoring.numHalfNotes, scoring.numQuarterNotes, scoring.numUnderQuarterNotes),
        std::tuple(1, 1, 1, 3));
}

TEST(SongScoringTest, SectionsEarnABonusOnlyInPerformanceMode)
{
    std::vector<std::string> contents(8, note("C4", 16));
    for (const int opening : {0, 4})
        contents[opening].insert(0, tag("print", tag("part-name-display", tag("display-text", "Section: A"))));
    const auto score = readScore(solo(contents));
    SongScoringModel scoring;
    scoring.findAllSections(score->systems);
    ASSERT_EQ(scoring.sections.size(), 2U);
    EXPECT_EQ(std::pair(scoring.sections[0].getSectionLength(), scoring.sections[1].getSectionLength()),
              std::pair(4, 4));

    // The third run repeats the second on the same model, to show that resetScores clears the
    // bonus but keeps the sections.
    for (const auto& [performanceMode, bonus] : {std::pair(false, 0.0), {true, 0.08}, {true, 0.08}}) {
        scoring.performanceMode = performanceMode;
        scoring.resetScores();
        for (int measure = 1; measure <= 8; ++measure)
            scoring.calculateStreak(true, measure);
        EXPECT_DOUBLE_EQ(scoring.getBonusScore(), bonus);
    }
}

using TallyTest = PlayerTest;

TEST_F(TallyTest, DoublesFromTheTwentiethCorrectNote)
{
    open(pianoPiece(2), LessonModeType::PRACTICE);
    startTake();
    // The strokes are worked out after startTake because their times come from the tempo map of
    // the running take.
    play(flawlessStrokes(engravo));
    const ScoringModel& tally = get<ScoringModel>();
    EXPECT_EQ(std::tuple(tally.streak, tally.noteScore, tally.rhythmScore, tally.bonusScore),
              std::tuple(21, 120, 120, 100));
}

} // namespace

} // namespace velmora
