/*
 * Checks how rendered systems are laid out, selected and played by mouse. The fixture renders 24
 * measures, which make six systems, hands their views to a SystemsManager inside a scroll group on
 * a stage, and records the selection changes it announces. Tests then set a size or layout and
 * send presses, moves and releases to the stage at points mapped from a system's holder, reading
 * the result from the visible holders and from their selection overlays.
 */
#include "app/player/PlayerTest.h"
#include "app/player/systems/SystemsManager.h"
#include "platform/display/Stage.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SystemsTest : public PlayerTest {
protected:
    SystemsTest()
    {
        // The score has to be rendered first, since systemViews() looks the views up from it.
        show(notation::musicxml::pianoPiece(24));
        systems.addSystems(systemViews());
        selection.setEnabled(true);
        selection.selectionChangeable = true;
        scope.on(systems, NotationSelectionChangeEvent::SELECTION_CHANGE,
                 [this](const NotationSelectionChangeEvent& change) { changes.push_back(change); });
    }

    SystemContainer& holder(int index) const { return *systems.systemContainers().at(index); }
    /// Just under the holder's top, where no note is.
    QPointF pointOn(int index, double x) const { return holder(index).mapTo(stage, {x, 0.5}); }
    bool showsRip() const { return systems.children().back()->isVisible(); }

    std::vector<int> shown() const
    {
        std::vector<int> indexes;
        for (int index = 0; index < 6; ++index)
            if (holder(index).isVisible())
                indexes.push_back(index);
        return indexes;
    }

    /// The stretches that a holder's overlay covers.
    std::vector<std::pair<double, double>> covered(int index) const
    {
        std::vector<std::pair<double, double>> stretches;
        for (const Graphics::Figure& figure : holder(index).selectionOverlay().graphics().figures())
            stretches.emplace_back(std::round(figure.bounds.left()), std::round(figure.bounds.right()));
        return stretches;
    }

    Stage stage;
    ScrollGroup& group = stage.emplaceChild<ScrollGroup>();
    SystemsManager& systems = group.emplaceChild<SystemsManager>();
    SelectionManager& selection = systems.selectionManager();
    std::vector<NotationSelectionChangeEvent> changes;
};

TEST_F(SystemsTest, TurnsThePageWhileItsLastRowIsPlayed)
{
    EXPECT_THAT(shown(), IsEmpty()) << "there is no room yet";
    EXPECT_FALSE(showsRip());

    const double rowPitch = holder(0).bottomStaffBottom() - holder(0).topStaffTop() + 40;
    // There is height for three and a half rows, so three whole ones fit.
    systems.setSize({900, 3.5 * rowPitch + 40});
    const std::tuple<int, std::vector<int>, bool> cases[] = {
        {1, {0, 1, 2}, false}, {2, {2, 3, 4}, true}, {3, {3, 4, 5}, false}, {5, {3, 4, 5}, true}};
    for (const auto& [line, rows, rip] : cases) {
        systems.setCurrentLineIndex(line);
        EXPECT_EQ(std::pair(shown(), showsRip()), std::pair(rows, rip)) << line;
    }
    // Row 4 is the second on its page, so it lies one row pitch below the first row's 20.
    EXPECT_DOUBLE_EQ(holder(4).y(), 20 + rowPitch);

    systems.setNotationLayout(NotationLayoutType::VERTICAL);
    EXPECT_EQ(std::pair(shown().size(), showsRip()), std::pair(6UL, false));
    EXPECT_DOUBLE_EQ(holder(1).y(), 40 + holder(0).size().height());
    EXPECT_NEAR(holder(0).system()->boundsInParent().top(), 0, 1e-9);
}

TEST_F(SystemsTest, ADragSelectsInScoreOrderAndAHandleMovesOneEnd)
{
    using Stretch = std::pair<double, double>;
    systems.setNotationLayout(NotationLayoutType::VERTICAL);
    selection.setSelectionResetHitArea(&systems);
    const double width = std::round(holder(0).size().width());
    stage.press(pointOn(3, 200));
    stage.move(pointOn(1, 300));
    // During the drag the overlay covers what is being selected. The press came at the later end,
    // yet the stretch runs in score order, from 300 in system 1 to 200 in system 3.
    EXPECT_THAT(covered(0), IsEmpty());
    EXPECT_THAT(covered(1), ElementsAre(Stretch(300, width)));
    EXPECT_THAT(covered(2), ElementsAre(Stretch(0, width)));

    stage.release(pointOn(1, 300));
    // On release the overlay turns round and covers what lies outside the selection, so system 2,
    // selected as a whole, is bare.
    EXPECT_THAT(covered(0), ElementsAre(Stretch(0, width)));
    EXPECT_THAT(covered(1), ElementsAre(Stretch(0, 300)));
    EXPECT_THAT(covered(2), IsEmpty());
    EXPECT_THAT(covered(3), ElementsAre(Stretch(200, width)));
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(std::pair(changes[0].startSystem.get(), changes[0].endSystem.get()), std::pair(&holder(1), &holder(3)));

    // A press at 204 is close enough to the selection's end at 200 to take hold of it. That end
    // moves to 500 in system 1, while the start stays at 300.
    stage.press(pointOn(3, 204));
    stage.move(pointOn(1, 500));
    stage.release(pointOn(1, 500));
    EXPECT_THAT(covered(1), ElementsAre(Stretch(0, 300), Stretch(500, width)));

    // A press and release on one spot clears the selection, which is announced with a null start
    // system.
    stage.press(pointOn(4, 100));
    stage.release(pointOn(4, 100));
    EXPECT_EQ(changes.back().startSystem, nullptr);
    EXPECT_THAT(covered(0), IsEmpty());

    // The left stretch ends at 40, 10 short of the given start of 50, while the given end of 90 is
    // used as it is.
    systems.setSelection(holder(0).system(), 50, holder(0).system(), 90);
    EXPECT_THAT(covered(0), ElementsAre(Stretch(0, 40), Stretch(90, width)));
    // The manager already has this container from addSystems, and adding it again throws.
    EXPECT_THROW(selection.addSystem(systems.systemContainers()[0]), std::invalid_argument);
}

TEST_F(SystemsTest, ADragBeyondTheWindowScrollsUntilItEnds)
{
    systems.setNotationLayout(NotationLayoutType::VERTICAL);
    group.viewportHeight = 400;
    selection.selectionAutoScrollGroup = std::static_pointer_cast<ScrollGroup>(group.shared_from_this());
    stage.press(pointOn(0, 200));
    // The steps build on each other: below the 400 high window it scrolls to 120, inside it stays
    // there, and above it goes back to 80.
    for (const auto& [pointerY, position] : {std::pair(500, 120), {200, 120}, {-45, 80}}) {
        stage.move(QPointF(0, pointerY));
        clock.advance(100ms);
        EXPECT_EQ(group.verticalScrollPosition(), position);
    }
    // Removing the systems ends the drag, so a pointer beyond the window scrolls nothing from here
    // on.
    systems.removeSystems();
    stage.move({0, 500});
    clock.advance(1s);
    EXPECT_EQ(group.verticalScrollPosition(), 80);
}

TEST_F(SystemsTest, APressOnANotePlaysItsChordAndSelectsNothing)
{
    systems.setNotationLayout(NotationLayoutType::VERTICAL);
    // The test does the wiring itself: mouse events go from the bus to the manager, and the
    // manager's key events go back to the bus, where the fixture keeps litKeys.
    scope.on(bus, notation::NoteEvent::NOTE_MOUSE_DOWN,
             [this](const notation::NoteEvent& event) { systems.onNoteMouseDown(event); });
    scope.on(bus, notation::NoteEvent::NOTE_MOUSE_UP_OUTSIDE, [this] { systems.onNoteMouseUp(); });
    scope.relay(systems, DeviceEvent::KEY_PRESSED, bus);
    scope.relay(systems, DeviceEvent::KEY_RELEASED, bus);

    const auto bassNote = engravo.locator().getViewByNote(*notation::musicxml::notesOf(*engravo.score())[1]);
    stage.press(bassNote->mapTo(stage, {}));
    EXPECT_THAT(litKeys, ElementsAre(C3, G3));
    // The press began on a note, so dragging into another system selects nothing, and letting go
    // there still lifts the keys.
    stage.move(pointOn(2, 100));
    stage.release(pointOn(2, 100));
    EXPECT_THAT(litKeys, IsEmpty());
    EXPECT_THAT(changes, IsEmpty());
}

} // namespace

} // namespace velmora
