/*
 * Engraves short snippets of MusicXML and checks where the drawn marks land, from ties to lyrics.
 * Each test joins strings from helpers such as note, direction and tag into music, builds an
 * Engraved sheet from it and reads back glyphs, lines, texts or models. Coordinates are pixels
 * with y growing downward: the first staff runs from 0 at its top line to 40 at its bottom line,
 * so a staff space is 10. Positions written in the music are in tenths, 16 of them making 10
 * pixels, and their y grows upward. Several tests first assert that marks compete for the same
 * room, since their later checks would prove little otherwise.
 */
#include "notation/render/Engraved.h"

namespace velmora::notation {

namespace {

using namespace write;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes raw markup rather than a name, so one call can put several marks side by side in the same
// element.
std::string articulations(const std::string& marks)
{
    return notations(tag("articulations", marks));
}

std::string fingering(const std::string& finger, const std::string& placement)
{
    return notations(tag("technical", tag("fingering", finger, " placement='" + placement + "'")));
}

TEST(Ties, BendAwayFromTheStemAndAlikeOnBothSidesOfABreak)
{
    // The stems differ on purpose: the half of the tie after the break must keep the side chosen
    // for the first note, not turn over because its own note has its stem down.
    Engraved sheet(note("G4", "half", UP + tie("start")) + LINE_BREAK + note("G4", "half", DOWN + tie("stop")));
    const QRectF before = sheet.polygons(0).at(0).boundingRect();
    const QRectF after = sheet.polygons(1).at(0).boundingRect();

    EXPECT_THAT(before.left(), near(sheet.head(0).right() + 5, 0.1));
    EXPECT_THAT(before.right(), near(700, 0.1));
    // G4 lies on the second line from below, at y = 30, and its head reaches down to 35. From
    // there the curve sinks 0.75 * 25 = 18.75, and half the pen's width, 0.625, brings the ink's
    // lower edge to 54.375.
    EXPECT_THAT(before.bottom(), near(35 + 0.75 * 25 + 1.25 / 2));
    EXPECT_THAT(after.left(), near(sheet.measure(1).getLeft(true), 0.1));
    // The box after the break begins at the height where the first one did, so the curve hangs
    // below the head here too.
    EXPECT_THAT(after.top(), near(35, 0.1));
}

// With the stems up a single tie would hang under its note, but in a chord the top one turns over.
// The sides are listed in the order of the model's ties, which matches the notes from E4 up to B4.
TEST(Ties, OfAChordFanOut)
{
    const auto chord = [](const std::string& end) {
        return note("E4", "half", UP + tie(end)) + note("G4", "half", CHORD + tie(end)) +
               note("B4", "half", CHORD + tie(end));
    };
    Engraved sheet(chord("start") + chord("stop"));
    std::vector<OrientationType> sides;
    for (const TieModel* tie : sheet.system().model().ties)
        sides.push_back(tie->orientation.value());
    EXPECT_THAT(sides, ElementsAre(OrientationType::UNDER, OrientationType::UNDER, OrientationType::OVER));
}

TEST(Articulations, AStaccatoTakesTheNearestClearSpace)
{
    const auto dot = [](const std::string& pitch, const std::string& stem, const std::string& side) {
        return Engraved(note(pitch, "quarter", stem + articulations("<staccato placement='" + side + "'/>")))
            .glyphLines(GlyphType::AUGMENTATION_DOT);
    };
    EXPECT_THAT(dot("E4", DOWN, "above"), ElementsAre(2.5));
    EXPECT_THAT(dot("G4", UP, "below"), ElementsAre(0.5));
    EXPECT_THAT(dot("D5", DOWN, "above"), ElementsAre(near(5.7)));
    EXPECT_THAT(dot("A3", DOWN, "above"), ElementsAre(0.5));
    EXPECT_THAT(dot("C6", UP, "below"), ElementsAre(5.5));
}

// The accent and the staccato come out as one combined glyph nearest the staff, although the
// marcato is written first. Marcato and fermata follow outward, each half a space from the one
// before.
TEST(Articulations, PairUpAndStackUnderTheFermata)
{
    Engraved sheet(
        note("D5", "quarter", DOWN + articulations("<strong-accent/><accent/><staccato/>") + notations("<fermata/>")));
    const QRectF pair = sheet.glyphs(GlyphType::ACCENT_STACCATO_ABOVE).at(0);
    const QRectF marcato = sheet.glyphs(GlyphType::MARCATO_ABOVE).at(0);

    // The top line is at 0, so -5 leaves half a staff space between it and the lowest mark.
    EXPECT_THAT(pair.bottom(), near(-5));
    EXPECT_THAT(pair.center().x(), near(sheet.head(0).center().x()));
    EXPECT_THAT(marcato.bottom(), near(pair.top() - 5));
    EXPECT_THAT(sheet.glyphs(GlyphType::FERMATA_ABOVE).at(0).bottom(), near(marcato.top() - 5));
}

// Both fingers ask for the same side of one chord, so they compete for one place.
TEST(Fingerings, BelowAChordKeepClearOfItAndOfEachOther)
{
    Engraved sheet(note("C4", "quarter", UP + fingering("5", "below")) +
                   note("E4", "quarter", CHORD + fingering("3", "below")));
    const auto first = sheet.text("3")->boundsIn(sheet.system());
    const auto second = sheet.text("5")->boundsIn(sheet.system());

    // Taking the higher of the two tops leaves open which finger stands nearer the chord; both
    // must begin at least 5 pixels under the C4 head.
    EXPECT_GE(std::min(first.top(), second.top()), sheet.head(0).bottom() + 5);
    EXPECT_FALSE(first.intersects(second));
}

// The mark goes on the middle note, where the number would stand. A fingering above sends the
// number below the staff with a bracket, an accent leaves it above but still costs it the bare
// place at the beam, and a rest at the start also calls for a bracket.
TEST(Tuplets, NeedABracketUnlessTheyStandAtTheirBeam)
{
    const struct {
        std::string firstPitch;
        std::string mark;
        bool above;
        std::size_t bracketLines;
    } cases[] = {
        {"G4", "", true, 0},
        {"G4", fingering("2", "above"), false, 4},
        {"G4", articulations("<accent/>"), true, 4},
        {"R", "", true, 4},
    };
    // UP belongs to the shared string so that the three notes agree on their stems and the beam
    // lies above them.
    const std::string ratio = UP + "<time-modification><actual-notes>3</actual-notes></time-modification>";
    for (const auto& [firstPitch, mark, above, bracketLines] : cases) {
        SCOPED_TRACE(firstPitch + mark);
        Engraved sheet(note(firstPitch, "eighth", ratio + beam("begin") + notations("<tuplet type='start'/>")) +
                       note("G4", "eighth", ratio + beam("continue") + mark) +
                       note("G4", "eighth", ratio + beam("end") + notations("<tuplet type='stop'/>")));
        // A rest has no stem, so the line count has to start from 2 there.
        const std::size_t stems = firstPitch == "R" ? 2 : 3;
        const QPointF centre = sheet.text("3")->boundsInParent().center();
        // Stems and bracket strokes are counted together, while beams are not among these lines:
        // the plain case gives 3 + 0, the two marked ones 3 + 4 and the rest 2 + 4.
        EXPECT_EQ(sheet.linesAfterFrame().size(), stems + bracketLines);
        // Both limits lie 9 pixels outside the staff, whose lines run from 0 to 40.
        EXPECT_TRUE(above ? centre.y() < -9 : centre.y() > 49);
        EXPECT_THAT(centre.x(), near(sheet.head(1).center().x(), 6));
    }
}

// The break splits one crescendo into two pieces. The first opens from a point to 18, and the
// second starts again at 6 rather than at a point, which shows that it continues.
TEST(Wedges, StayPartlyOpenAtALineBreak)
{
    Engraved sheet(direction("<wedge type='crescendo'/>", "below") + note("C5", "whole") + LINE_BREAK +
                   note("C5", "whole") + direction("<wedge type='stop'/>", "below"));
    // Gives the vertical gap between the two strokes at their left and right ends. It relies on
    // the upper stroke being drawn first; the other order would turn the gaps negative.
    const auto openings = [&](int system) {
        const auto lines = sheet.linesAfterFrame(system);
        return std::array{lines.at(1).y1() - lines.at(0).y1(), lines.at(1).y2() - lines.at(0).y2()};
    };
    EXPECT_THAT(openings(0), ElementsAre(0, 18));
    EXPECT_THAT(openings(1), ElementsAre(6, 15));
    // The tip lies half a staff space plus 7.5 under the bottom line, at 52.5. 7.5 is half of the
    // final opening of 15, so strokes spread that far about this height stay 5 pixels off the
    // staff.
    EXPECT_EQ(sheet.linesAfterFrame(0)[0].p1(), QPointF(std::ceil(sheet.anchor(0)), 40 + 7.5 + 5));
}

TEST(Wedges, PassClearOfTheStemsThatReachTowardThem)
{
    // Above a high note and below a low one of a single staff, and under a note of a piano's upper staff, whose
    // stem reaches down into the gap.
    const struct {
        std::string pitch;
        std::string stem;
        std::string placement;
        std::string attributes;
    } cases[] = {
        {"A5", UP, "above", TREBLE},
        {"C4", DOWN, "below", TREBLE},
        {"A4", DOWN, "below", GRAND_STAFF},
        // Here the staves move apart to make room.
        {"C4", DOWN, "below", GRAND_STAFF},
    };
    for (const auto& [pitch, stem, placement, attributes] : cases) {
        SCOPED_TRACE(pitch + " " + placement + (attributes == TREBLE ? "" : " on a piano"));
        Engraved sheet(direction("<wedge type='crescendo'/>", placement) + note(pitch, "half", stem) + note("C5") +
                           direction("<wedge type='stop'/>", placement) + note("C5"),
                       attributes);
        // Stems are among these lines as well, so the wedge is taken from the end of the list, as
        // its last two strokes.
        const std::vector<QLineF> lines = sheet.linesAfterFrame();
        ASSERT_GE(lines.size(), 2);
        // A stroke that rises to the right makes a rectangle of negative height, hence the
        // normalizing before top and bottom are compared.
        const QRectF wedge = QRectF(lines.back().p1(), lines.back().p2())
                                 .united(QRectF(lines.end()[-2].p1(), lines.end()[-2].p2()))
                                 .normalized();
        const double tip = sheet.stem(0).flagTipY;
        // As y grows downward, a wedge above has to end at a smaller y than the stem's tip, and
        // one below has to begin at a larger y.
        if (placement == "above")
            EXPECT_LT(wedge.bottom(), tip);
        else
            EXPECT_GT(wedge.top(), tip);
        const SystemState& state = sheet.locator().getStateBySystem(sheet.system().model());
        for (const StaffModel* staff : sheet.score().staves()) {
            const StaffMetrics lines = state.getStaffMetrics(*staff);
            // Overlap needs both comparisons to hold, so a wedge that just touches an outer line
            // still passes. On a piano this also keeps it off the lower staff after it has made
            // way for the stem.
            EXPECT_FALSE(wedge.bottom() > lines.top && wedge.top() < lines.bottom) << "over staff " << staff->index;
        }
    }
}

TEST(Wedges, EndBeforeTheWordsTheyRunInto)
{
    // A diminuendo between the staves of a piano that closes where "smorz." begins, as in a score that gives neither
    // a height.
    const std::string smorzando =
        tag("direction", tag("direction-type", tag("words", "smorz.")) + tag("staff", "2"), " placement='above'");
    // Clearing noDescriptionProvided keeps the words in the music as a text of their own;
    // otherwise words over the first system may be taken for the score's description.
    Engraved sheet(direction("<wedge type='diminuendo'/>", "below") + note("C5", "half") + smorzando +
                       direction("<wedge type='stop'/>", "below") + note("C5", "half"),
                   GRAND_STAFF, [](ScoreModel& score) { score.noDescriptionProvided = false; });
    const QRectF words = sheet.nodes<TextFlow>().at(0)->boundsInParent();
    const std::vector<QLineF> lines = sheet.linesAfterFrame();
    ASSERT_GE(lines.size(), 2);
    const QLineF& upper = lines.end()[-2];
    // Guards the test itself: if the words stood wholly above the hairpin's end there would be
    // nothing to run into, and the next check would mean little.
    ASSERT_GT(words.bottom(), upper.y2()) << "the words stand where the hairpin ends";
    EXPECT_LE(std::max(upper.x2(), lines.back().x2()), words.left() - 4);
    // Rules out a hairpin that avoids the words only by shrinking to almost nothing.
    EXPECT_GT(upper.length(), 30);
}

/// Whether a mark's ink keeps half a staff space, 5 pixels here, off every staff of the first system.
bool isClearOfStaves(Engraved& sheet, const QRectF& box)
{
    const SystemState& system = sheet.locator().getStateBySystem(*sheet.score().systems.front());
    // The staff is widened by 5 pixels on both sides and the box may not reach into that band. The
    // 0.01 forgives rounding: next to a staff from 0 to 40, a box ending at -5 passes, while one
    // from -14 to -4 fails because -4 is greater than -4.99.
    return std::ranges::none_of(sheet.score().staves(), [&](const StaffModel* staff) {
        const StaffMetrics lines = system.getStaffMetrics(*staff);
        return box.bottom() > lines.top - 5 + 0.01 && box.top() < lines.bottom + 5 - 0.01;
    });
}

TEST(Dynamics, StandAtTheirDivisionOffTheStaff)
{
    // The f's default-x was measured in the exporting program's measure, so its division places it.
    Engraved sheet(note("C5") + direction(tag("dynamics", "<p/>"), "below") + note("C5") +
                   direction(tag("dynamics", "<f/>", " default-x='64' default-y='-112' relative-x='8'")) + note("C5") +
                   direction(tag("dynamics", "<mf/>", " default-y='-20'")) + note("C5"));
    // The p is written between the first and the second note, so it belongs to the second, at
    // anchor 1.
    EXPECT_THAT(sheet.glyphs(GlyphType::P).at(0).left(), near(sheet.anchor(1) + 0.5, 0.5));
    // Both stand under the stems that reach below the staff, not on their tips.
    EXPECT_THAT(sheet.glyphLines(GlyphType::P), ElementsAre(near(-1.6)));
    EXPECT_GT(sheet.glyphs(GlyphType::P).at(0).top(), sheet.stem(1).flagTipY);
    // Only relative-x counts here: 8 tenths are 5 pixels, added to the same 0.5 that the p has
    // from its anchor. Following default-x would have moved the f by 64 tenths, or 40 pixels.
    EXPECT_THAT(sheet.glyphs(GlyphType::F).at(0).left(), near(sheet.anchor(2) + 5.5, 0.5));
    EXPECT_THAT(sheet.glyphLines(GlyphType::F), ElementsAre(near(-2.28)));
    EXPECT_GT(sheet.glyphs(GlyphType::F).at(0).top(), sheet.stem(2).flagTipY);
    // 12.5 pixels down from the top line would stand on the staff.
    EXPECT_TRUE(isClearOfStaves(sheet, sheet.glyphs(GlyphType::MF).at(0)));
}

// Two wide marks fall on neighbouring sixteenths, so one of them has to give way sideways without
// leaving the measure.
TEST(Dynamics, OnQuickNotesKeepApartInTheirMeasure)
{
    std::string sixteenths;
    // With the two notes written out separately, these 14 make sixteen sixteenths to a measure.
    for (int i = 0; i < 14; ++i)
        sixteenths += note("C5", "16th");
    std::string music = direction(tag("dynamics", "<ppp/>"), "below") + note("C5", "16th") +
                        direction(tag("dynamics", "<fff/>"), "below") + note("C5", "16th") + sixteenths;
    for (int measure = 0; measure < 3; ++measure)
        music += BAR + note("C5", "16th") + note("C5", "16th") + sixteenths;
    Engraved sheet(music);
    const QRectF soft = sheet.glyphs(GlyphType::PPP).at(0);
    const QRectF loud = sheet.glyphs(GlyphType::FFF).at(0);
    // The case only tests something while the notes stand closer together than the ppp is wide.
    ASSERT_LT(sheet.anchor(1) - sheet.anchor(0), soft.width()) << "the notes leave room enough";
    EXPECT_GE(loud.left(), soft.right() + 5);
    EXPECT_LT(loud.center().x(), sheet.measure(0).getRight());
}

// Clearing the staff is not enough here, since heads and stems reach beyond it; the marks have to
// pass those too.
TEST(Dynamics, AndWordsKeepClearOfNotesOutsideTheStaff)
{
    // A high note above and a low one below, each with its legers and stem, and a beam of high notes.
    Engraved sheet(direction(tag("dynamics", "<sf/>")) + note("C7", "quarter", DOWN) +
                       direction(tag("words", "dolce"), "below") + note("C3", "quarter", UP) +
                       direction(tag("dynamics", "<p/>")) + note("A6", "eighth", DOWN + beam("begin")) +
                       note("A6", "eighth", DOWN + beam("end")) + note("C5"),
                   TREBLE, [](ScoreModel& score) { score.noDescriptionProvided = false; });
    const QRectF sf = sheet.glyphs(GlyphType::SF).at(0);
    const QRectF p = sheet.glyphs(GlyphType::P).at(0);
    const QRectF dolce = sheet.nodes<TextFlow>().at(0)->boundsInParent();
    EXPECT_LT(sf.bottom(), sheet.head(0).top());
    EXPECT_GT(dolce.top(), sheet.head(1).bottom());
    // The beamed notes have their stems down, but the smaller y of head and stem tip holds
    // whichever of the two is higher.
    EXPECT_LT(p.bottom(), std::min(sheet.head(2).top(), sheet.stem(2).flagTipY));
    for (const QRectF& mark : {sf, dolce, p})
        EXPECT_TRUE(isClearOfStaves(sheet, mark));

    // Between the staves of a piano, where the notes of both fill the gap, a mark stays in it, neither over nor past
    // the lower staff, whose chord runs through its lines and out below them, and moves along.
    Engraved piano(direction(tag("dynamics", "<f/>"), "below") + note("A3", "half", DOWN) + backup("half") +
                       note("E4", "half", UP + "<staff>2</staff>") + note("C3", "half", CHORD + "<staff>2</staff>") +
                       note("E2", "half", CHORD + "<staff>2</staff>") + note("C5", "half"),
                   GRAND_STAFF);
    const QRectF f = piano.glyphs(GlyphType::F).at(0);
    const SystemState& state = piano.locator().getStateBySystem(piano.system().model());
    EXPECT_GT(f.top(), state.getStaffMetrics(*piano.score().staves()[0]).bottom);
    EXPECT_LT(f.bottom(), state.getStaffMetrics(*piano.score().staves()[1]).top);
    // The notes leave no height free in the gap, so the f gives way to the right, past the head,
    // instead of up or down.
    EXPECT_GT(f.left(), piano.head(1).right());
}

TEST(Words, KeepClearOfATupletNumber)
{
    const std::string ratio = UP + "<time-modification><actual-notes>3</actual-notes></time-modification>";
    Engraved sheet(direction(tag("words", "crescendo poco a poco")) +
                       note("G4", "eighth", ratio + beam("begin") + notations("<tuplet type='start'/>")) +
                       note("G4", "eighth", ratio + beam("continue")) +
                       note("G4", "eighth", ratio + beam("end") + notations("<tuplet type='stop'/>")) +
                       note("C5", "half", DOWN) + note("C5"),
                   TREBLE, [](ScoreModel& score) { score.noDescriptionProvided = false; });
    const QRectF words = sheet.nodes<TextFlow>().at(0)->boundsInParent();
    const QRectF number = sheet.text("3")->boundsInParent();
    // Makes sure that the words start before the number ends, so that they have to rise above it.
    ASSERT_LT(words.left(), number.right());
    EXPECT_LT(words.bottom(), number.top());
}

// Words above the staff become the description, ordered by height and not by their place in the
// music: default-y 64 comes before 32 although it is written later. The words at -20 lie below the
// top line and stay in the music.
TEST(Words, AboveTheFirstSystemBecomeTheDescription)
{
    const std::string music = direction(tag("words", "second", " default-y='32'")) +
                              direction(tag("words", "first", " default-y='64'")) +
                              direction(tag("words", "&lt;img src='x'/&gt;\r\nb", " default-y='-20'")) + note("C5");
    Engraved described(music);
    EXPECT_THAT(described.score().text, ElementsAre("first", "second"));
    EXPECT_EQ(described.nodes<TextFlow>().size(), 1);
    // The escaped tag has to appear as plain characters, not be taken as an image, and the line
    // break splits the words so that "b" is a line of its own.
    EXPECT_TRUE(described.text("<img src='x'/>"));
    EXPECT_EQ(described.text("b")->style().size, 14);

    // The same music with the flag cleared: no description is gathered and the three words remain
    // as texts.
    Engraved plain(music, TREBLE, [](ScoreModel& score) { score.noDescriptionProvided = false; });
    EXPECT_THAT(plain.score().text, IsEmpty());
    EXPECT_EQ(plain.nodes<TextFlow>().size(), 3);
}

TEST(Words, StandClearOfTheStaffOrBetweenTheStavesTheyAreGiven)
{
    const auto words = [](const std::string& text, const std::string& placement, const std::string& position) {
        return tag("direction", tag("direction-type", tag("words", text, position)) + tag("staff", "1"),
                   " placement='" + placement + "'");
    };
    // Without a height above and below; a height on the staff; espressivo between the staves of a piano.
    Engraved sheet(words("dolce", "above", "") + words("calando", "below", "") + note("C5") +
                       words("subito", "above", "default-y='-20'") + note("C5") +
                       words("espressivo", "below", "default-y='-100'") + note("C5"),
                   GRAND_STAFF, [](ScoreModel& score) { score.noDescriptionProvided = false; });
    // Looks a text up by its content, so the order of the nodes does not matter. The throw makes a
    // missing word fail the test with a message.
    const auto box = [&](const QString& text) {
        for (const TextFlow* flow : sheet.nodes<TextFlow>())
            if (flow->markup() == text)
                return flow->boundsInParent();
        throw std::runtime_error("No such words");
    };
    for (const QString text : {"dolce", "calando", "subito", "espressivo"}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(isClearOfStaves(sheet, box(text)));
    }
    EXPECT_LT(box("dolce").bottom(), 0);
    EXPECT_GT(box("calando").top(), 40);
    const StaffMetrics lower =
        sheet.locator().getStateBySystem(*sheet.score().systems.front()).getStaffMetrics(*sheet.score().staves()[1]);
    // -100 tenths are 62.5 pixels below the top line, which is already in the gap, so this height
    // only has to be kept clear of both staves.
    EXPECT_GT(box("espressivo").top(), 40);
    EXPECT_LT(box("espressivo").bottom(), lower.top);
    // With no height of its own, between the staves of one instrument it stands in the middle.
    EXPECT_THAT(box("calando").center().y(), near((40 + lower.top) / 2, 1));
}

// The harmony is written between the two notes and so takes the division of the second one,
// centred over anchor 1.
TEST(ChordSymbols, WithoutAHeightStandAboveTheStaffAtTheirDivision)
{
    const std::string harmony = "<harmony><root><root-step>C</root-step></root><kind>major</kind></harmony>";
    Engraved sheet(note("C5") + harmony + note("G5"));
    const std::vector<const TextFlow*> labels = sheet.nodes<TextFlow>();
    ASSERT_EQ(labels.size(), 1);
    const QRectF box = labels.front()->boundsInParent();
    EXPECT_THAT(box.center().x(), near(sheet.anchor(1), 0.5));
    EXPECT_TRUE(isClearOfStaves(sheet, box));
    EXPECT_LT(box.bottom(), 0);
}

TEST(Lyrics, DefaultXCountsFromTheirNote)
{
    const auto syllable = [](const std::string& text, const std::string& position) {
        return tag("lyric", tag("syllabic", "single") + tag("text", text), position);
    };
    // 16 tenths are 10 pixels; a left-justified syllable starts there, a centred one is centred there.
    Engraved sheet(note("C5", "quarter", syllable("one", "default-x='16'")) +
                   note("C5", "quarter", syllable("two", "default-x='16' justify='left'")) +
                   note("C5", "quarter", syllable("three", "default-x='16' relative-x='8'")));
    const TextLine& one = *sheet.text("one");
    EXPECT_THAT(one.x() + one.textWidth() / 2, near(sheet.head(0).left() + 10));
    EXPECT_THAT(sheet.text("two")->x(), near(sheet.head(1).left() + 10));
    const TextLine& three = *sheet.text("three");
    // default-x and relative-x add up: 16 + 8 = 24 tenths, or 15 pixels from the head's left edge
    // to the syllable's middle.
    EXPECT_THAT(three.x() + three.textWidth() / 2, near(sheet.head(2).left() + 15));
}

TEST(Lyrics, VersesBetweenStavesGetTheRoomTheyNeed)
{
    std::string verses;
    // The heights run from -80 to -200 tenths, so the baselines are 25 pixels apart and the fourth
    // lies 125 below the top line. The lower staff has to move down to stay clear of it.
    for (int verse = 1; verse <= 4; ++verse)
        verses += tag("lyric", tag("syllabic", "single") + tag("text", "v" + std::to_string(verse)),
                      "number='" + std::to_string(verse) + "' default-y='" + std::to_string(-40 - 40 * verse) + "'");
    Engraved sheet(note("C5", "whole", verses), GRAND_STAFF);
    // Starts below any possible value, so the first verse passes and each later one is measured
    // against the verse above it.
    double previousBottom = -Infinity;
    for (int verse = 1; verse <= 4; ++verse) {
        const TextLine& line = *sheet.text("v" + QString::number(verse));
        // A line's y is its baseline, so the ascent is taken off to get the top of the box.
        const QRectF box(line.x(), line.y() - line.ascent(), line.textWidth(), line.textHeight());
        SCOPED_TRACE(verse);
        EXPECT_TRUE(isClearOfStaves(sheet, box));
        EXPECT_GE(box.top(), previousBottom);
        previousBottom = box.bottom();
    }
}

TEST(Lyrics, BetweenStavesKeepClearOfTheNotesBelowThem)
{
    // Two verses under the upper staff, over a chord of the lower staff whose stem rises far above its lines.
    const auto verse = [](int number, const std::string& text) {
        return tag("lyric", tag("syllabic", "single") + tag("text", text), "number='" + std::to_string(number) + "'");
    };
    Engraved sheet(note("C5", "half", verse(1, "one") + verse(2, "two")) + backup("half") +
                       note("E4", "half", UP + "<staff>2</staff>"),
                   GRAND_STAFF);
    const TextLine& two = *sheet.text("two");
    const QRectF box(two.x(), two.y() - two.ascent(), two.textWidth(), two.textHeight());
    // Stem 1 is that of the lower staff's note. Checking the second verse is enough for the gap,
    // as it is the one nearer to that stem.
    EXPECT_LT(box.bottom(), sheet.stem(1).flagTipY);
    EXPECT_TRUE(isClearOfStaves(sheet, box));
}

// -80 tenths put the baseline at 50, only 10 pixels under the staff, so the first syllable's
// letters would meet the stem that comes down from the middle line.
TEST(Lyrics, AtTheScoresOwnHeightKeepClearOfStemsOnOneBaseline)
{
    // The score sets the verse just under the staff, where the stem of a note on the middle line ends.
    const auto syllable = [](const std::string& text) {
        return tag("lyric", tag("syllabic", "single") + tag("text", text), "default-y='-80'");
    };
    Engraved sheet(note("B4", "quarter", DOWN + syllable("Lin")) + note("G4", "quarter", UP + syllable("den")) +
                   note("C5", "half"));
    const TextLine& first = *sheet.text("Lin");
    EXPECT_GT(first.y() - first.ascent(), sheet.stem(0).flagTipY);
    // The second note's stem points up and would not force its syllable down, yet it follows the
    // first so that the verse keeps one baseline.
    EXPECT_EQ(sheet.text("den")->y(), first.y());
}

// The words are far wider than the usual distance between sixteenths. As they must stay centred on
// their notes, it is the notes that have to spread.
TEST(Lyrics, OfQuickNotesKeepApartAndBesideTheirNotes)
{
    const std::vector<QString> words{"Wanderschaft", "Sonnenschein", "Morgenrot", "Abendlied"};
    std::string music;
    for (const QString& word : words)
        music += note("C5", "16th", lyric(word.toStdString()));
    Engraved sheet(music + note("C5", "half") + note("C5", "quarter"));
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const TextLine& left = *sheet.text(words[i]);
        const TextLine& right = *sheet.text(words[i + 1]);
        EXPECT_GE(right.x(), left.x() + left.textWidth() + 5) << words[i].toStdString();
        // The middle of a word lies 6 pixels right of its note's anchor, and the half pixel of
        // tolerance leaves no room for pushing words aside.
        EXPECT_THAT(left.x() + left.textWidth() / 2, near(sheet.anchor(static_cast<int>(i)) + 6, 0.5));
    }
}

TEST(Lyrics, HyphensAndExtensionsContinueOverALineBreak)
{
    Engraved sheet(note("C5", "whole", lyric("la", "begin")) + LINE_BREAK +
                   note("C5", "whole", lyric("te", "end", "<extend/>")) + LINE_BREAK + note("C5", "whole") +
                   note("C5", "whole", lyric("on")));
    const TextLine& first = *sheet.text("la");

    // With no height given, the baseline is 24 pixels under the bottom line, at 64; the extension
    // line in the third system lies at the same height.
    EXPECT_EQ(first.y(), 40 + 20 + 4);
    EXPECT_THAT(first.x() + first.textWidth() / 2, near(sheet.anchor(0) + 6));
    // The next syllable is on another system, so the hyphen is centred between the end of "la" and
    // the system's right edge at 700.
    EXPECT_THAT(sheet.text("-")->boundsInParent().center().x(), near((first.x() + first.textWidth() + 700) / 2, 1));
    // The second system starts with "te" itself, so no hyphen may be repeated before it.
    EXPECT_FALSE(sheet.text("-", 1));
    // An extension that goes on after the break stops 15 pixels short of the right edge.
    EXPECT_THAT(sheet.linesAfterFrame(1).at(0).x2(), near(700 - 15));
    // The line resumes 8 pixels into the third system and ends at the right of head 2, the last
    // note before "on" begins.
    EXPECT_EQ(sheet.linesAfterFrame(2).at(0),
              QLineF(sheet.measure(2).getLeft(true) + 8, 64, sheet.head(2).right(), 64));
}

} // namespace

} // namespace velmora::notation
