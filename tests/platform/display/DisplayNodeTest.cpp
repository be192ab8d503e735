/*
 * Checks the display tree: bounds against painted pixels, tinting, the events that tell of
 * changes, and how a stage finds and informs the node under the pointer. addBox and drawSampler
 * build trees, and inkOf measures what snapshot has painted. The event tests record or count what
 * listeners hear and compare that with what was done to the tree. A node has one parent at a time,
 * so adding it elsewhere takes it out of its old place.
 */
#include "platform/core/Scope.h"
#include "platform/display/PathNode.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextFlow.h"
#include "platform/display/TextLine.h"

#include <QRawFont>

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

DisplayNode& addBox(DisplayNode& parent, const QRectF& rect, const QBrush& fill = Qt::black)
{
    DisplayNode& node = parent.emplaceChild();
    node.graphics().setFill(fill);
    node.graphics().drawRect(rect);
    return node;
}

QPainterPath clefOutline()
{
    const QRawFont font(musicFontFile(), 80, QFont::PreferNoHinting);
    return font.pathForGlyph(font.glyphIndexesForString(QString(QChar(0xE050))).first());
}

/// One of each kind of drawing, every one in a child of its own.
void drawSampler(DisplayNode& sheet)
{
    double x = 0;
    // The step comes before the placing, so the first node stands at x = 110 and the next at 220.
    const auto next = [&](std::shared_ptr<DisplayNode> node = std::make_shared<DisplayNode>()) -> DisplayNode& {
        node->setPosition({x += 110, 120});
        return sheet.addChild(std::move(node));
    };
    next(std::make_shared<PathNode>(clefOutline()));
    DisplayNode& mirrored = next(std::make_shared<PathNode>(clefOutline()));
    mirrored.setScale(-0.75, -0.75);
    mirrored.setTint(0x1D9AA9);
    next(std::make_shared<PathNode>(clefOutline())).setRotation(30);

    QPainterPath curve;
    curve.cubicTo({10, -90}, {70, 90}, {80, 0});
    Graphics& stroked = next().graphics();
    stroked.setPen(Pen{.width = 6});
    stroked.drawPath(curve);

    Graphics& butt = next().graphics();
    butt.setPen(Pen{.width = 12, .cap = Qt::FlatCap});
    butt.drawLine({0, 0}, {70, -30});

    QLinearGradient gradient(0, 0, 80, 0);
    gradient.setStops({{0, Qt::darkRed}, {1, colorOf(0x0000FF, 0.5)}});
    Graphics& rounded = next().graphics();
    rounded.setFill(gradient);
    rounded.drawRoundedRect({0, 0, 80, 40}, {.topLeft = 12, .bottomRight = 20});

    next(std::make_shared<TextLine>("Allegro", TextStyle{.size = 24.5, .italic = true}));
    next(std::make_shared<TextFlow>("Cm<span baselineShift='5' fontSize='13'>7</span><br /><b>joy",
                                    TextStyle{.family = NOTATION_SANS_FAMILY, .size = 20}));
}

QRectF inkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    // As a QRectF the right and bottom edges lie past the last pixel, where a QRect's own right()
    // is the pixel itself: one pixel at x = 5 gives 6, not 5.
    return ink;
}

TEST(DisplayNode, BoundsHugTheInk)
{
    DisplayNode sheet;
    drawSampler(sheet);

    // A copy is walked because adding a sample to alone takes it out of the sheet's own list.
    for (const auto& sample : std::vector(sheet.children())) {
        DisplayNode alone;
        alone.addChild(sample);
        const QRectF area = alone.bounds().adjusted(-10, -10, 10, 10);
        const QRectF ink = inkOf(snapshot(alone, area, 2));
        SCOPED_TRACE(sample->x());
        // The margin of 10 units at scale 2 puts the ink 20 pixels in. Bounds 80 wide give an area
        // of 100 and a picture of 200, with ink from 20 to 180.
        EXPECT_NEAR(ink.left(), 20, 1.1);
        EXPECT_NEAR(ink.top(), 20, 1.1);
        EXPECT_NEAR(ink.right(), 2 * area.width() - 20, 1.1);
        EXPECT_NEAR(ink.bottom(), 2 * area.height() - 20, 1.1);
    }
}

TEST(DisplayNode, BoundsFollowChangesAndLeaveOutWhatHasNoArea)
{
    DisplayNode root;
    DisplayNode& group = root.emplaceChild();
    DisplayNode& box = addBox(group, {0, 0, 10, 20});
    DisplayNode& other = root.emplaceChild();
    other.setPosition({100, 100});
    // A position that is not a number leaves the box without a place, and the root's bounds ignore
    // it.
    addBox(root, {0, 0, 5, 5}).setX(NaN);
    EXPECT_EQ(root.bounds(), QRectF(0, 0, 10, 20));

    box.setX(5);
    group.setScale(2, -1);
    // box covers x 5 to 15 and y 0 to 20 in group; doubling x and flipping y gives 10 to 30 and
    // -20 to 0.
    EXPECT_EQ(root.bounds(), QRectF(10, -20, 20, 20));
    EXPECT_EQ(box.boundsIn(other), QRectF(-90, -120, 20, 20));
    // The origin of other is (100, 100) in root; undoing scale and offset gives 100 / 2 - 5 = 45
    // across and 100 / -1 = -100 down.
    EXPECT_EQ(other.mapTo(box, {}), QPointF(45, -100));

    box.graphics().clear();
    EXPECT_EQ(root.width(), 0);
}

TEST(DisplayNode, TintReplacesTheColourAndKeepsTheAlpha)
{
    QImage tile(1, 1, QImage::Format_ARGB32);
    tile.fill(colorOf(0x0000FF, 0.5));
    QLinearGradient gradient(0, 0, 4, 0);
    gradient.setStops({{0, colorOf(0x0000FF, 0.5)}, {1, colorOf(0x00FF00, 0.5)}});

    for (const QBrush& fill : {QBrush(colorOf(0x0000FF, 0.5)), QBrush(gradient), QBrush(tile)}) {
        DisplayNode root;
        addBox(root, {0, 0, 4, 4}, fill).setTint(0x00FF00);
        // The tint of the root wins over the one on the box, so no green is left.
        root.setTint(0xFF0000);
        const QColor pixel = snapshot(root, root.bounds()).pixelColor(2, 2);
        EXPECT_EQ(pixel.rgb(), qRgb(255, 0, 0));
        EXPECT_NEAR(pixel.alpha(), 128, 1);
    }
}

TEST(DisplayNode, AncestorsHearOfReparenting)
{
    DisplayNode root;
    DisplayNode& left = root.emplaceChild();
    DisplayNode& right = root.emplaceChild();
    DisplayNode& leaf = left.emplaceChild();
    std::vector<std::pair<std::string_view, DisplayNode*>> heard;
    Scope scope;
    for (const auto type : {DisplayEvent::ADDED, DisplayEvent::REMOVED})
        scope.on(root, type,
                 [&](const DisplayEvent& event) { heard.emplace_back(event.type, event.target->parent()); });

    right.addChild(leaf.shared_from_this());

    // The move is heard as two events: removed while left is still the parent, then added with
    // right.
    EXPECT_THAT(heard, ElementsAre(testing::Pair("removed", &left), testing::Pair("added", &right)));
    EXPECT_TRUE(left.children().empty());
    // right is now the parent of leaf, so this would close a loop.
    EXPECT_THROW(leaf.addChild(right.shared_from_this()), std::invalid_argument);

    // Emptying a node tells of each child, but of its own change of look once.
    heard.clear();
    right.emplaceChild();
    int looks = 0;
    // Listening starts after the new child is in, so looks counts just the removals.
    scope.on(root, DisplayEvent::LOOK_CHANGED, [&] { ++looks; });
    right.removeChildren();
    EXPECT_THAT(heard, ElementsAre(testing::Pair("added", &right), testing::Pair("removed", &right),
                                   testing::Pair("removed", &right)));
    EXPECT_EQ(looks, 1);
    EXPECT_TRUE(right.children().empty());
    right.removeChildren();
    EXPECT_EQ(looks, 1);
}

TEST(DisplayNode, OnlyChangesInsideANodeSpoilItsPicture)
{
    DisplayNode root;
    DisplayNode& system = root.emplaceChild();
    DisplayNode& note = addBox(system, {0, 0, 5, 5});
    int notices = 0;
    const Connection listener = system.listen(DisplayEvent::LOOK_CHANGED, [&] { ++notices; });
    const std::uint64_t painted = system.revision();

    // Moving system does not touch what is inside it, and clearing a tint that was never set
    // changes nothing.
    system.setY(40);
    note.setTint(std::nullopt);
    EXPECT_EQ(system.revision(), painted);
    EXPECT_EQ(notices, 0);

    note.setTint(0xFF0000);
    EXPECT_GT(system.revision(), painted);
    EXPECT_EQ(notices, 1);
}

TEST(Stage, FindsTheTopmostTarget)
{
    Stage stage;
    DisplayNode& holder = addBox(stage, {0, 0, 100, 100}, Qt::transparent);
    holder.setScale(2);
    DisplayNode& note = holder.emplaceChild();
    note.setPointerMode(PointerMode::WHOLE);
    addBox(note, {10, 10, 10, 10});
    addBox(holder, {0, 0, 100, 100}).setPointerMode(PointerMode::NONE);
    addBox(holder, {0, 0, 100, 100}).setVisible(false);

    // Point 30 is 15 inside holder, within the inner box of 10 to 20. The two later boxes lie on
    // top but are passed over, one by its pointer mode and one for being hidden.
    EXPECT_EQ(stage.nodeAt({30, 30}), &note);
    EXPECT_EQ(stage.nodeAt({150, 150}), &holder);
    EXPECT_EQ(stage.nodeAt({250, 150}), nullptr);
    EXPECT_EQ(note.stage(), &stage);
}

TEST(Stage, PointerEventsBubbleEvenWhenAListenerRemovesTheTarget)
{
    Stage stage;
    DisplayNode& box = addBox(stage, {0, 0, 10, 10});
    std::vector<std::string_view> heard;
    Scope scope;
    for (const auto type : {PointerEvent::PRESS, PointerEvent::RELEASE, PointerEvent::CLICK, PointerEvent::LEAVE})
        scope.on(stage, type, [&](const PointerEvent& event) {
            heard.push_back(event.target->stage() ? event.type : "removed target");
        });

    stage.press({5, 5});
    stage.release({6, 6});
    stage.press({5, 5});
    // Let go outside the box: the release is heard but no click follows.
    stage.release({50, 50});
    stage.leave();
    // This listener runs before the event reaches the stage, which hears it although the target
    // has left.
    scope.on(box, PointerEvent::PRESS, [&] { box.removeFromParent(); });
    stage.press({5, 5});

    EXPECT_THAT(heard, ElementsAre("pointerPress", "pointerRelease", "pointerClick", "pointerPress", "pointerRelease",
                                   "pointerLeave", "removed target"));
}

} // namespace
} // namespace velmora
