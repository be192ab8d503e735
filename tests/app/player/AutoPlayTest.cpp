/*
 * Tests which notes the app plays or lights by itself, by lesson mode and chosen hand, and that
 * these do not count for the learner. begin() opens a short two-handed piece and starts it; the
 * tests then move the clock and compare the lit keys and the calls made to the piano engine.
 * Reading those calls also clears them, so each check covers what happened since the last.
 */
#include "app/player/PlayerTest.h"

namespace velmora {
namespace {

using enum LessonModeType;
using namespace notation::musicxml;
using testing::ElementsAre;
using testing::IsEmpty;

class AutoPlayTest : public PlayerTest {
protected:
    void begin(const std::string& right, const std::string& left, LessonModeType mode, HandType hand)
    {
        // backup(16) goes back over the right hand's full measure, so that the left hand starts
        // together with it.
        open(solo({right + backup(16) + left}, GRAND_STAFF + meter(4, 4)), mode);
        model.setAutoPlayHand(hand);
        if (isVideoLed(mode))
            reachSyncBlock({{.measure = 1, .position = 0}, {.measure = 1, .division = 15, .position = 2.4}}, 0);
        else
            startTake();
        // Drops the calls made while opening and starting.
        engine.takeCalls();
    }

    // Empties the whole list, including the calls it filters out. The default "note" matches both
    // presses and releases.
    Texts pianoCalls(std::string_view operation = "note")
    {
        Texts calls = engine.takeCalls();
        std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(operation); });
        return calls;
    }

    const std::string bass = note("C3", 16, LOWER_STAFF);
};

TEST_F(AutoPlayTest, SoundsAndLightsWhatTheModeAndTheChosenHandAskFor)
{
    // Sounding and lighting are separate: FOLLOW_ALONG lights both hands without a sound, while
    // PERFORM ignores the chosen hand. Pitch 48 is C3 and 64 is E4.
    const struct {
        LessonModeType mode;
        HandType hand;
        Texts sounded;
        std::set<int> lit;
    } cases[] = {{PRACTICE, HandType::LEFT_HAND, {"notePressed 48 100"}, {C3}},
                 {PRACTICE, HandType::RIGHT_HAND, {"notePressed 64 100"}, {E4}},
                 {PRACTICE, HandType::BOTH_HANDS, {"notePressed 48 100", "notePressed 64 100"}, {C3, E4}},
                 {PRACTICE, HandType::NONE, {}, {}},
                 {PERFORM, HandType::BOTH_HANDS, {}, {}},
                 {FOLLOW_ALONG, HandType::NONE, {}, {C3, E4}},
                 {PLAY, HandType::BOTH_HANDS, {}, {}}};
    for (const auto& [mode, hand, sounded, lit] : cases) {
        SCOPED_TRACE(std::string(textOf(mode)) + ' ' + std::string(textOf(hand)));
        begin(note("E4", 16), bass, mode, hand);
        clock.advance(100ms);
        EXPECT_EQ(pianoCalls("notePressed"), sounded);
        EXPECT_EQ(litKeys, lit);
        EXPECT_THAT(takeVerdicts(), IsEmpty());
        bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
        EXPECT_THAT(litKeys, IsEmpty());
        bus.dispatch(EngravoPauseEvent::PAUSE);
    }
}

TEST_F(AutoPlayTest, LetsGoEarlyAndDoesNotStrikeATiedNoteAgain)
{
    // D4 has no length of its own and is slurred to E4. The two C3 notes are tied into one.
    begin(note("D4", 0, notations("<slur type='start'/>")) + note("E4", 8, notations("<slur type='stop'/>")) + rest(8),
          note("C3", 8, LOWER_STAFF + notations("<tied type='start'/>")) +
              note("C3", 8, LOWER_STAFF + notations("<tied type='stop'/>")),
          PRACTICE, HandType::BOTH_HANDS);
    advanceTo(100);
    EXPECT_THAT(litKeys, ElementsAre(C3, D4, E4));
    advanceTo(1240);
    EXPECT_THAT(litKeys, ElementsAre(C3));
    // Clears the calls so far; if the tied C3 were struck again after this, a press would show
    // beside its release.
    pianoCalls();
    finishTake();
    EXPECT_THAT(pianoCalls(), ElementsAre("noteReleased 48"));
}

TEST_F(AutoPlayTest, WhatItPlaysIsNeitherExpectedOfTheLearnerNorCounted)
{
    open(pianoPiece(4), PRACTICE);
    const int right = static_cast<int>(std::ranges::count_if(
        notesOf(*engravo.score()), [](const notation::NoteModel* note) { return !isLeftHanded(*note->chord); }));
    // Set before the take starts, so that the left hand is left out of what is expected.
    model.setAutoPlayHand(HandType::LEFT_HAND);
    startTake();
    std::vector<Stroke> rightHand = flawlessStrokes(engravo);
    // In this piece the notes below C4 are the left hand's, which the app plays.
    std::erase_if(rightHand, [](const Stroke& stroke) { return stroke.pitch < C4; });
    play(rightHand);
    finishTake();

    // The total equals the right hand's notes alone, with none missed, and the score and the
    // uploaded record must agree.
    EXPECT_THAT(counts(), ElementsAre(right, 0, 0, 0));
    EXPECT_EQ(std::tuple(scoring.getTotalNumNotes(), scoring.getStarsScore(), scoring.getPracticePercentage()),
              std::tuple(right, 5, 100.0));
    EXPECT_EQ(std::pair(headsColored(0x4EAA14), headsColored(0xA71E1A)), std::pair(right, 0));
    EXPECT_THAT(marks(), IsEmpty());
    EXPECT_EQ(
        std::tuple(uploaded().totalNotes, uploaded().rhythmAccNotes, uploaded().missedNotes, uploaded().starScore),
        std::tuple(right, right, 0, 5));
}

TEST_F(AutoPlayTest, ARepeatedKeyGoesDarkForAMomentAndStaysDarkIfPlayStops)
{
    begin(note("E4", 8) + note("E4") + note("E4"), bass, FOLLOW_ALONG, HandType::NONE);
    // The second E4 starts at division 8, which is 8 x 0.16 = 1.28 s. At 1.23 s its key is already
    // dark, so that the repeat can be seen, and at 1.28 s it is lit again.
    clock.advance(1230ms);
    EXPECT_THAT(litKeys, ElementsAre(C3));
    clock.advance(50ms);
    EXPECT_THAT(litKeys, ElementsAre(C3, E4));

    // Now at 1.83 s, in the gap before the third E4 at 12 x 0.16 = 1.92 s. Pausing here must also
    // cancel the lighting that is due.
    clock.advance(550ms);
    EXPECT_THAT(litKeys, ElementsAre(C3));
    bus.dispatch(EngravoPauseEvent::PAUSE);
    clock.advance(1s);
    EXPECT_THAT(litKeys, IsEmpty());
}

} // namespace

} // namespace velmora
