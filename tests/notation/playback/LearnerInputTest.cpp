/*
 * Tests what a learner does to a rendered score: dragging out a selection, counting in, pressing
 * notes and playing keys. The fixture records each selection change, so a test can check both the
 * selection and how often it was announced. Tests render a small text score, act on a plug-in of
 * the rig and compare the answers. With no tempo mark a quarter lasts 600 ms and holds four
 * divisions of 150 ms, and the expected times rest on that.
 */
#include "notation/playback/PlaybackTest.h"
#include "platform/display/Stage.h"

#include <gmock/gmock.h>

namespace velmora::notation {
namespace {

using namespace musicxml;
using namespace testing;

class LearnerInput : public PlaybackTest {
protected:
    LearnerInput()
    {
        scope.on(selection, SelectionEvent::SELECTION_CHANGE,
                 [this](const SelectionEvent& event) { announced.push_back(event.selection); });
    }

    // One entry for each change event, in order; an empty entry means that nothing is selected.
    std::vector<std::optional<Selection>> announced;
};

TEST_F(LearnerInput, ADragSnapsOutwardToWholeAttacks)
{
    render(solo({note("C4") + rest() + note("E4") + note("F4"), rest() + note("D4", 12)}));
    // A start at division 6, inside the rest, falls back to the attack at 0, and an end at 9 grows
    // to the last division of E4, 11. The end time is the close of that division: (11 + 1) * 150 =
    // 1800 ms. The last case lies in the rest that opens measure 2, and its start stays in that
    // measure.
    const struct {
        MeasureModelPoint from, to, start, end;
        int endMillis;
    } CASES[] = {
        {{1, 6}, {1, 9}, {1, 0}, {1, 11}, 1800},
        {{1, 9}, {1, 14}, {1, 8}, {1, 16}, 2550},
        {{2, 2}, {2, 2}, {2, 0}, {2, 3}, 3000},
    };
    for (const auto& [from, to, start, end, endMillis] : CASES) {
        selection.setPixelBasedSelection(helper.getSystemViewPoint(from), helper.getSystemViewPoint(to));
        EXPECT_THAT(*announced.back(), FieldsAre(FieldsAre(_, start, _), FieldsAre(_, end, endMillis)));
    }
}

TEST_F(LearnerInput, ADragOutsideTheMusicChangesNothingButIsAnnounced)
{
    render(solo(quarters(2)));
    const auto system = pointAt(1, 0).system;
    // One drag ends a pixel left of the first attack, one starts left of the system and one ends
    // far beyond the fitted width of 700. Each announces an empty selection, while the reset that
    // follows has nothing to clear and announces nothing.
    selection.setPixelBasedSelection({system, 1}, {system, pointAt(1, 0).x - 1});
    selection.setPixelBasedSelection({system, -1}, pointAt(2, 0));
    selection.setPixelBasedSelection(pointAt(2, 0), {system, 5000});
    selection.resetSelection();
    EXPECT_THAT(announced, AllOf(SizeIs(3), Each(Eq(std::nullopt))));
}

TEST_F(LearnerInput, ASelectionOutlastsANewScoreButNotAFailure)
{
    render(solo(quarters(8)));
    selection.setDivisionSelection({1, 0}, {2, 0});
    render(solo(quarters(8)));
    // One announcement comes from setting the selection and two from the second render.
    EXPECT_THAT(announced, AllOf(SizeIs(3), Each(Ne(std::nullopt))));

    EXPECT_THAT(
        [&] {
            selection.setDivisionSelection({1, 0}, {12, 0});
        },
        ThrowsMessage<EngravoAddonError>(StrEq("No measure found for id 12")));
    // The failed call drops the earlier selection without sending an event.
    EXPECT_FALSE(selection.selection());
    EXPECT_THAT(announced, SizeIs(3));
}

TEST_F(LearnerInput, TheCountInLeadsUpToTheSelection)
{
    EXPECT_THROW(countIn.countInBeatMilliseconds(), EngravoAddonError);
    render(solo(quarters(2)));
    const auto counts = [&] { return std::pair(countIn.getCountInBeatCount(2), countIn.getCountInBeatCount(0, true)); };
    EXPECT_THAT(counts(), Pair(8, 2));
    selection.setDivisionSelection({2, 6}, {2, 15});
    // Division 6 lies 1.5 beats into its measure, so the two-measure count grows from 8 to 9.5;
    // division 12 lies 3 beats in and gives 11.
    EXPECT_THAT(counts(), Pair(9.5, 2.5));
    selection.setDivisionSelection({2, 12}, {2, 15});
    EXPECT_THAT(counts(), Pair(11, 3));
}

TEST_F(LearnerInput, APressOnANoteIsFollowedToItsEnd)
{
    render(solo(quarters(1)));
    Stage stage;
    stage.addChild(pointAt(1, 0).system);
    const auto onNote = [&](int index) {
        return engravo.locator().getViewByNote(*notesOf(*engravo.score())[index])->boundsIn(stage).center();
    };
    const QPointF offNotes(650, 1);

    std::vector<std::string> events;
    for (const auto type : {NoteEvent::NOTE_MOUSE_DOWN, NoteEvent::NOTE_MOUSE_UP, NoteEvent::NOTE_MOUSE_UP_OUTSIDE,
                            NoteEvent::NOTE_CLICK})
        scope.on(interaction, type, [&](const NoteEvent& event) {
            events.push_back(
                std::string(event.type).append(" ").append(textOf(*event.noteView->model().pitch->keyStep)));
        });
    const auto drag = [&](QPointF from, QPointF to) {
        stage.press(from);
        stage.release(to);
        return std::exchange(events, {});
    };

    // The pressed note gets the up-outside event wherever the release falls, even on itself. The
    // plain up event goes to the note under the pointer, and a click needs both on one note.
    EXPECT_THAT(drag(onNote(1), onNote(1)),
                ElementsAre("noteMouseDown D", "noteMouseUp D", "noteMouseUpOutside D", "noteClick D"));
    EXPECT_THAT(drag(onNote(1), onNote(2)), ElementsAre("noteMouseDown D", "noteMouseUp E", "noteMouseUpOutside D"));
    EXPECT_THAT(drag(onNote(1), offNotes), ElementsAre("noteMouseDown D", "noteMouseUpOutside D"));
    EXPECT_THAT(drag(offNotes, offNotes), IsEmpty());

    // The held D must get its end just once, although a render, a leave and a release all follow.
    stage.press(onNote(1));
    render(solo(quarters(1)));
    stage.leave();
    stage.release(offNotes);
    EXPECT_THAT(events, ElementsAre("noteMouseDown D", "noteMouseUpOutside D"));
}

TEST_F(LearnerInput, ALongScoreHearsItsFirstSystemAtOnceAndTheRestWithinFrames)
{
    // Each slice wires a single system, as if each took all the time a slice has.
    const Millis usual = std::exchange(InteractionPlugin::ListeningSlice, 0ms);
    render(solo(quarters(40)));
    const auto& systems = engravo.score()->systems;
    ASSERT_GE(systems.size(), 3U);
    int pressed = 0;
    scope.on(interaction, NoteEvent::NOTE_MOUSE_DOWN, [&] { ++pressed; });
    const auto pressFirstNoteOf = [&](const SystemModel& system) {
        Stage stage;
        const auto view = engravo.locator().getViewBySystem(system);
        stage.addChild(view);
        // Measures are numbered from 1 and hold four notes each.
        const auto firstMeasure = static_cast<std::size_t>(system.measureSlices.front()->id) - 1;
        // A system that opens with measure 11 starts at note (11 - 1) * 4 = 40.
        const NoteModel& note = *notesOf(*engravo.score())[firstMeasure * 4];
        stage.press(engravo.locator().getViewByNote(note)->boundsIn(stage).center());
        stage.release({0, 0});
        return std::exchange(pressed, 0);
    };

    EXPECT_EQ(pressFirstNoteOf(*systems.front()), 1);
    EXPECT_EQ(pressFirstNoteOf(*systems.back()), 0);
    // The render wired the first system itself, so the count starts at 1: four systems need three
    // more slices.
    for (std::size_t slice = 1; slice < systems.size(); ++slice)
        clock.advance(0ms);
    EXPECT_EQ(pressFirstNoteOf(*systems.back()), 1);

    render(solo(quarters(40)));
    render(solo(quarters(2)));
    clock.advance(0ms);
    EXPECT_EQ(pressFirstNoteOf(*engravo.score()->systems.front()), 1) << "a new score stops the wiring of the last";
    InteractionPlugin::ListeningSlice = usual;
}

TEST_F(LearnerInput, APlayedKeyGoesToTheNearerHand)
{
    const auto hands = [](Text right, Text left) { return right + backup(4) + note(left, 4, LOWER_STAFF); };
    // A key goes to the staff whose written note is nearer in semitones. Between E4 (64) and C3
    // (48), key 55 is 9 and 7 away and goes to staff 1, while 57 goes to staff 0. At equal
    // distances, 50 goes to the lower staff and 67 to the upper. A rest does not attract a key.
    const struct {
        std::string music;
        int played, staff;
        // The bottom line is 1 and each step adds a half, so C4 is 0 in the treble clef and 6 in
        // the bass clef.
        double line;
    } CASES[] = {
        {hands(note("E4"), "C3"), 55, 1, 4.5},  {hands(note("E4"), "C3"), 57, 0, -1},
        {hands(note("E4"), "C3"), 58, 0, -0.5}, {hands(note("E4"), "C3"), 81, 0, 6},
        {hands(note("E4"), "C3"), 40, 1, 0},    {hands(note("C4"), "E4"), 60, 0, 0},
        {hands(note("F3"), "B2"), 50, 1, 3},    {hands(note("Bb4"), "E4"), 67, 0, 2},
        {hands(rest(), "C3"), 60, 1, 6},        {note("E4"), 40, 0, -6},
    };
    for (const auto& [music, played, staff, line] : CASES) {
        render(solo({music}, GRAND_STAFF));
        const auto coord = performance.getEvaluationCoordFromMillis(played, 0);
        ASSERT_TRUE(coord);
        EXPECT_EQ(std::tuple(coord->staff->index, coord->line, coord->x), std::tuple(staff, line, pointAt(1, 0).x))
            << played;
    }
}

TEST_F(LearnerInput, AKeyWithNoPlaceOnTheStaffGetsNoCoordinate)
{
    // The empty first measure still lasts 2400 ms, so the C4 starts at 2400.
    render(solo({"", note("C4")}, "<clef><sign>C</sign></clef>"));
    EXPECT_FALSE(performance.getEvaluationCoordFromMillis(60, 100));
    EXPECT_FALSE(performance.getEvaluationCoordFromMillis(62, 2400));
    EXPECT_THAT([&] { performance.getEvaluationCoordFromMillis(60, 2400); },
                ThrowsMessage<std::runtime_error>(StrEq("Cannot position a note on clef: C")));
}

} // namespace
} // namespace velmora::notation
