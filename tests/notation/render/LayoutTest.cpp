/*
 * Engraves small scores and checks where things land, from the sharing of a line's width to line
 * breaks and the signs around barlines. Tests build an Engraved, or a Sheet where the document or
 * the engine is set up by hand, and read positions back from the states of systems and measures.
 * Staff positions count upwards from 1 on the bottom line, with halves for the spaces, while y
 * grows downwards. The right edge of a full line is at 700.
 */
#include "notation/render/Engraved.h"
#include "notation/render/glyphs/GlyphPictures.h"
#include "notation/render/layout/HorizontalSpacer.h"

namespace velmora::notation {

namespace {

using namespace write;
using testing::ElementsAre;

TEST(HorizontalSpacer, SharesByDurationButKeepsTheMinimums)
{
    // A span is a duration and a least width. A zero duration gets no share, so 200 leaves 190 for
    // four equal quarters, 47.5 each. Twice the duration gets only √2 times the width: 78.70
    // against 55.65. If the target is too small, or there are no divisions per quarter, the
    // minimums stand, even where their sum of 60 exceeds a target of 20.
    const std::vector<Span> quarters{{0, 10}, {1, 10}, {1, 10}, {1, 10}, {1, 20}};
    const struct {
        std::vector<Span> spans;
        double target;
        int divisionsPerQuarter;
        std::vector<double> widths;
    } cases[] = {
        {quarters, 200, 1, {10, 47.5, 47.5, 47.5, 47.5}},
        {quarters, 60, 1, {10, 10, 10, 10, 20}},
        {quarters, 20, 1, {10, 10, 10, 10, 20}},
        {quarters, 200, 0, {10, 10, 10, 10, 20}},
        {{{0, 10}, {2, 10}, {1, 10}, {1, 20}}, 200, 1, {10, 78.70, 55.65, 55.65}},
        {{{0, 10}, {0, 0}, {1, 10}}, 100, 1, {10, 0, 90}},
    };
    // Copied by value, because space() writes calculatedWidth into the spans and the table is
    // const.
    for (auto [spans, target, divisionsPerQuarter, widths] : cases) {
        HorizontalSpacer::space(spans, target, divisionsPerQuarter);
        for (std::size_t i = 0; i < spans.size(); ++i)
            EXPECT_NEAR(spans[i].calculatedWidth, widths[i], 0.01) << "target " << target << ", span " << i;
    }
}

TEST(Layout, MeasuresShareTheLineByTheirWidths)
{
    // The signs at the start of the line are set aside and only the rest of the 700 is shared. A
    // missing width counts as 100 would, since 150 / (150 + 100) is 0.6, and two zeros give equal
    // halves.
    for (const auto& [first, second, share] : {std::tuple(150.0, NaN, 0.6), {0, 0, 0.5}}) {
        Engraved sheet(note("C5") + BAR + note("C5"), TREBLE, [&, first = first, second = second](ScoreModel& score) {
            score.measures()[0]->width = first;
            score.measures()[1]->width = second;
        });
        const double signs = sheet.measure(0).leftMetaXCursor;
        EXPECT_THAT(sheet.measure(0).width, near(signs + share * (700 - signs)));
        EXPECT_THAT(sheet.measure(1).getRight(), near(700));
        EXPECT_THAT(sheet.measure(1).getRightMeta()->boundsInParent().right(), near(700));
        EXPECT_THAT(sheet.anchor(0), near(signs + 10));
    }
}

TEST(Layout, WithoutWidthsMeasuresTakeTheLineByTheirNotes)
{
    std::string sixteenths;
    for (int i = 0; i < 16; ++i)
        sixteenths += note("C5", "16th");
    Engraved sheet(sixteenths + BAR + note("C5", "whole") + BAR + sixteenths);
    const MeasureSliceState& quick = sheet.measure(0);
    const MeasureSliceState& rest = sheet.measure(1);
    const MeasureSliceState& again = sheet.measure(2);

    // Each sixteenth gets the room of every other, in either measure, and the whole note less than sixteen of them.
    const double sixteenth = sheet.anchor(2) - sheet.anchor(1);
    // Notes are numbered through the whole score: 0 to 15 in the first measure, 16 for the whole
    // note, 17 to 32 in the last.
    EXPECT_THAT(sheet.anchor(18) - sheet.anchor(17), near(sixteenth));
    EXPECT_LT(rest.width, again.width / 2);
    EXPECT_GT(quick.width, again.width);
    EXPECT_THAT(again.getRight(), near(700));
}

TEST(Layout, StavesAreStackedAndLinesRoundedDown)
{
    Engraved sheet(note("C5"), GRAND_STAFF, [](ScoreModel& score) { score.appearance.staffLineSpace = 6.25; });
    const SystemState& state = sheet.locator().getStateBySystem(sheet.system().model());
    const StaffModel& upper = *sheet.score().staves()[0];
    const StaffModel& lower = *sheet.score().staves()[1];

    EXPECT_THAT((std::array{state.getLineY(upper, 3), state.getLineY(upper, 0.5), state.getLineY(upper, 6)}),
                ElementsAre(12, 28, -7));
    EXPECT_EQ(state.getStaffMetrics(lower).top, 70.5);
    // Halfway between the rounded lines at 25 and 70, not between the exact edges 25 and 70.5,
    // which would give 47.75.
    EXPECT_EQ(state.getStavesMiddleY(lower, upper), 47.5);
    EXPECT_EQ(sheet.system().bottomStaffBottom, 95.5);
    EXPECT_EQ(sheet.measure(0).x, 12);
}

TEST(Layout, AStaffLayoutWithANumberGivesTheGapAboveThatStaff)
{
    // A song: the piano's layout for its first staff is the room for the voice's words above it.
    const auto layout = [](int number, int tenths) {
        return tag("staff-layout", tag("staff-distance", tenths), "number='" + std::to_string(number) + "'");
    };
    const std::string voice =
        tag("part", tag("measure", tag("attributes", TREBLE) + note("C5"), "number='1'"), "id='V'");
    const std::string piano =
        tag("part",
            tag("measure", tag("print", layout(1, 160) + layout(2, 60)) + tag("attributes", GRAND_STAFF) + note("C5"),
                "number='1'"),
            "id='P'");
    const std::string document =
        tag("score-partwise",
            tag("part-list", tag("score-part", "", "id='V'") + tag("score-part", "", "id='P'")) + voice + piano);
    Sheet sheet;
    const auto read = Sheet::read(document);
    sheet.render(read);
    const SystemState& state = sheet.engine().locator().getStateBySystem(*read->systems.front());
    const auto& staves = read->staves();
    ASSERT_EQ(staves.size(), 3);
    // The document gives distances in tenths of a staff space, the state in drawing units. Staves
    // are counted through all parts, so 0 is the voice's and 1 and 2 are the piano's.
    const double tenth = read->appearance.staffLineSpace / 10;
    EXPECT_THAT(state.getStaffMetrics(*staves[1]).top - state.getStaffMetrics(*staves[0]).bottom, near(160 * tenth));
    EXPECT_THAT(state.getStaffMetrics(*staves[2]).top - state.getStaffMetrics(*staves[1]).bottom, near(60 * tenth));
}

TEST(Layout, DivisionsAndPositionsConvertBothWays)
{
    Engraved sheet(note("C5") + note("D5") + BAR + note("C5") + note("D5", "eighth", "<grace/>"));
    const MeasureSliceState& measure = sheet.measure(0);
    const double first = sheet.anchor(0);
    const double second = sheet.anchor(1);

    // A quarter is 96 divisions here. A division before the first note is held at that note, and
    // 48 is halfway to the second.
    EXPECT_EQ(measure.getXForDivision(-5), first);
    EXPECT_THAT(measure.getXForDivision(48), near((first + second) / 2));
    EXPECT_THAT(measure.getXForDivision(192), near(measure.getRight()));
    EXPECT_EQ(sheet.measure(1).getXForDivision(96), sheet.anchor(3));
    EXPECT_EQ(sheet.measure(1).getXForDivision(100), sheet.measure(1).getRight());

    EXPECT_EQ(measure.getDivisionForX(first - 5), 0);
    // Each quarter yields 96 values on the way back: the second note's own position still reads
    // 95, and the middle of its slice 96 + 47. Far to the right the result stays at 191, the last
    // of 192, or at 96 where a grace note without length ends the measure.
    EXPECT_EQ(measure.getDivisionForX(second), 95);
    EXPECT_EQ(measure.getDivisionForX((second + measure.getRight()) / 2), 96 + 47);
    EXPECT_EQ(measure.getDivisionForX(9999), 191);
    EXPECT_EQ(sheet.measure(1).getDivisionForX(9999), 96);
}

// Both chords of the first measure start in one slice. The quarter ends at 96, but the half note
// fills the slice up to 192, so 96 is halfway to the barline. The grace note in the second measure
// takes up no divisions, and the same holds from note 3 on.
TEST(Layout, TheLastSliceReachesTheBarlineWhenItsLongestChordEnds)
{
    Engraved sheet(note("C5", "half") + backup("half") + note("E4", "quarter", SECOND_VOICE) + BAR +
                   note("D5", "eighth", "<grace/>") + note("C5", "half"));
    EXPECT_THAT(sheet.measure(0).getXForDivision(96), near((sheet.anchor(0) + sheet.measure(0).getRight()) / 2));
    EXPECT_THAT(sheet.measure(1).getXForDivision(96), near((sheet.anchor(3) + sheet.measure(1).getRight()) / 2));
}

/// Sixteen sixteenths that each need an accidental: more than half a line.
std::string crowdedMeasure(const std::string& first = "", const std::string& last = "")
{
    std::string music;
    // D flat and D natural alternate, so each note cancels the one before it. The extra children
    // go to the first note, a D flat, and to the last, a D.
    for (int i = 0; i < 16; ++i)
        music += note(i % 2 == 0 ? "Db5" : "D5", "16th", i == 0 ? first : i == 15 ? last : "");
    return music;
}

// The music asks for no break. A measure that moves to a new line needs its system pointer
// renewed, and each line repeats the clef and the key. The notes call for flats and naturals but
// no sharps, so the two sharps counted are the key's.
TEST(LineBreaks, AreMadeAtBarlinesWhereTheLineIsFull)
{
    std::string music = crowdedMeasure() + BAR + crowdedMeasure();
    for (int i = 0; i < 4; ++i)
        music += BAR + note("C5", "whole");
    Engraved sheet(music, key(2) + TREBLE);
    const auto& systems = sheet.score().systems;

    ASSERT_GT(systems.size(), 2);
    for (int i = 0; i < std::ssize(systems); ++i) {
        SCOPED_TRACE(i);
        const SystemModel& system = *systems[i];
        EXPECT_EQ(system.index, i);
        EXPECT_TRUE(
            std::ranges::all_of(system.measureSlices, [&](auto* measure) { return measure->system == &system; }));
        EXPECT_EQ(&sheet.system(i).model(), &system);
        EXPECT_LE(sheet.locator().getStateByMeasureSlice(*system.measureSlices.back()).getRight(), 700 + 1e-6);
        EXPECT_EQ(sheet.glyphs(GlyphType::CLEF_TREBLE, i).size(), 1);
        EXPECT_EQ(sheet.glyphs(GlyphType::SHARP, i).size(), 2);
        if (i > 0) {
            EXPECT_TRUE(sheet.text(QString::fromStdString(numberText(system.measureSlices.front()->id)), i));
        }
    }
    EXPECT_EQ(systems[0]->measureSlices.size(), 1);
    EXPECT_GT(systems.back()->measureSlices.size(), 1);
    EXPECT_EQ(sheet.score().measures().size(), 6);
}

TEST(LineBreaks, TheLastLineIsSpacedAsTheLinesBeforeIt)
{
    // Half a crowded measure does not fit beside a whole one, and lasts half as long.
    const std::string half = crowdedMeasure().substr(0, crowdedMeasure().size() / 2);
    // The cut falls between two notes: the text is eight equal pairs, and half of it is four
    // pairs, or eight notes.
    Engraved sheet(crowdedMeasure() + BAR + crowdedMeasure() + BAR + half, key(2) + TREBLE);
    const auto& systems = sheet.score().systems;
    ASSERT_EQ(systems.size(), 3);
    EXPECT_THAT(sheet.measure(1).getRight(), near(700));
    const MeasureSliceState& last = sheet.measure(2);
    EXPECT_LT(last.getRight(), 600);
    EXPECT_GT(last.getRight(), 300);
    // Its sixteenths stand as far apart as those of the full line before it.
    EXPECT_THAT(sheet.anchor(34) - sheet.anchor(33), near(sheet.anchor(18) - sheet.anchor(17), 2));
}

TEST(LineBreaks, KeepTheNotesOfEveryLineOnTheirStaves)
{
    // Four verses under the first measure only widen the gap between the staves in which the notes were drawn.
    std::string verses;
    for (int verse = 1; verse <= 4; ++verse)
        verses += tag("lyric", tag("syllabic", "single") + tag("text", "la"), "number='" + std::to_string(verse) + "'");
    Engraved sheet(crowdedMeasure(verses) + BAR + crowdedMeasure() + BAR + crowdedMeasure(), GRAND_STAFF);
    const auto& systems = sheet.score().systems;
    ASSERT_GT(systems.size(), 1);
    const StaffModel& upper = *sheet.score().staves()[0];
    const StaffModel& lower = *sheet.score().staves()[1];
    const SystemState& first = sheet.locator().getStateBySystem(*systems.front());
    const SystemState& last = sheet.locator().getStateBySystem(*systems.back());
    EXPECT_GT(first.getStaffMetrics(lower).top - first.getStaffMetrics(upper).bottom, 45.5);
    // The gap is the same on every line, so the last line is widened too, although it has no
    // verses.
    EXPECT_EQ(last.getStaffMetrics(lower).top, first.getStaffMetrics(lower).top);
    // The last note, a D5, stands on the fourth line of the last line's staff.
    EXPECT_THAT(sheet.head(16 * 3 - 1).center().y(), near(last.getLineY(upper, 4), 1));
}

TEST(LineBreaks, CarryTiesWedgesAndLyricsAsTheGivenBreaksDo)
{
    const std::string wedge = direction("<wedge type='crescendo'/>", "below");
    const std::string opening = crowdedMeasure(lyric("la", "single", "<extend/>"), tie("start"));
    const std::string closing = tag("attributes", key(0)) + crowdedMeasure(tie("stop"), lyric("on")) +
                                direction("<wedge type='stop'/>", "below");
    // The tie joins D5 to D5 across the barline, where the key changes.
    Engraved given(wedge + opening + LINE_BREAK + closing, key(2) + TREBLE);
    // Differs from the score above only in the system mark, so whatever crosses the barline must
    // be split between the lines in the same way, whether the break was given or found.
    Engraved made(wedge + opening + BAR + closing, key(2) + TREBLE);

    ASSERT_EQ(made.score().systems.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const SystemModel& expected = *given.score().systems[i];
        const SystemModel& actual = *made.score().systems[i];
        EXPECT_EQ(actual.ties.size(), expected.ties.size());
        EXPECT_EQ(actual.wedges.size(), expected.wedges.size());
        EXPECT_EQ(actual.lyricExtensions.size(), expected.lyricExtensions.size());
        EXPECT_EQ(made.linesAfterFrame(i), given.linesAfterFrame(i));
        EXPECT_EQ(made.glyphs(GlyphType::NATURAL, i), given.glyphs(GlyphType::NATURAL, i));
        EXPECT_EQ(made.glyphs(GlyphType::SHARP, i), given.glyphs(GlyphType::SHARP, i));
        // An assertion and not an expectation, since the loop indexes both lists by the length of
        // one.
        ASSERT_EQ(made.polygons(i).size(), given.polygons(i).size());
        for (std::size_t polygon = 0; polygon < made.polygons(i).size(); ++polygon)
            EXPECT_EQ(made.polygons(i)[polygon].boundingRect(), given.polygons(i)[polygon].boundingRect());
    }
}

TEST(LineBreaks, HandWhatIsRecordedOfANoteToTheLineThatShowsIt)
{
    Sheet sheet;
    EngravoLocator& locator = sheet.engine().locator();
    locator.setRecordsSymbols(true);
    const auto read = Sheet::read(score(crowdedMeasure() + BAR + crowdedMeasure() + BAR + crowdedMeasure(), TREBLE));
    read->appearance.staffLineSpace = 10;
    sheet.render(read);

    ASSERT_GT(read->systems.size(), 1);
    for (const SystemModel* system : read->systems) {
        SCOPED_TRACE(system->index);
        const SystemView* view = locator.getViewBySystem(*system).get();
        const auto& symbols = locator.getStateBySystem(*system).symbols;
        EXPECT_EQ(std::ranges::count(symbols, SymbolKind::CLEF, &DrawnSymbol::kind), 1);
        EXPECT_EQ(std::ranges::count(symbols, SymbolKind::NOTEHEAD, &DrawnSymbol::kind),
                  16 * std::ssize(system->measureSlices));
        for (const DrawnSymbol& symbol : symbols) {
            EXPECT_TRUE(!symbol.measure || symbol.measure->system == system);
            // Climbs from the drawn node towards the root. Reaching null instead of this system's
            // view would mean that the symbol was listed under the wrong line or had left the
            // drawing.
            const DisplayNode* node = symbol.node;
            while (node && node != view)
                node = node->parent();
            EXPECT_EQ(node, view);
        }
    }
}

TEST(LineBreaks, ANarrowMeasureGetsItsLeastWidthBesideWideOnes)
{
    // Beside a width of 1000, a mere share would leave the crowded measure very little. It must
    // still hold its sixteenth note before the barline, while the other takes what remains of the
    // same line.
    Engraved sheet(crowdedMeasure() + BAR + note("C5", "whole"), TREBLE,
                   [](ScoreModel& score) { score.measures()[1]->width = 1000; });
    const MeasureSliceState& crowded = sheet.measure(0);
    EXPECT_EQ(sheet.score().systems.size(), 1);
    EXPECT_THAT(sheet.measure(1).getRight(), near(700));
    EXPECT_GT(sheet.measure(1).x, crowded.x + crowded.leftMetaXCursor);
    EXPECT_LT(sheet.head(15).right(), crowded.getRight());
}

TEST(Signs, KeySignaturesFollowTheClef)
{
    const std::string tenor = "<clef><sign>C</sign><line>4</line></clef>";
    // The tenor clef moves each treble position up by 0.5. The first and third sharps, at 5 and
    // 5.5, also drop an octave, which is 3.5 lines: 5 + 0.5 - 3.5 = 2, and 5.5 gives 2.5.
    EXPECT_THAT(Engraved(note("R"), key(7) + TREBLE).glyphLines(GlyphType::SHARP),
                ElementsAre(5, 3.5, 5.5, 4, 2.5, 4.5, 3));
    EXPECT_THAT(Engraved(note("R"), key(7) + tenor).glyphLines(GlyphType::SHARP),
                ElementsAre(2, 4, 2.5, 4.5, 3, 5, 3.5));
    EXPECT_THAT(Engraved(note("R"), key(-3) + tenor).glyphLines(GlyphType::FLAT), ElementsAre(3.5, 5, 3));
}

TEST(Signs, AKeyIsAnnouncedAtTheLineEndAndCancelledOnlyWhereItChanges)
{
    Engraved sheet(note("R") + LINE_BREAK + tag("attributes", key(0)) + note("R") + LINE_BREAK + note("R"),
                   key(2) + TREBLE);

    const QRectF barline = sheet.measure(0).getRightMeta()->boundsInParent();
    // The naturals stand after the barline, up to the very edge of the line, and again at the
    // start of the next one. Positions 5 and 3.5 are those of the two sharps they cancel.
    EXPECT_THAT(sheet.glyphs(GlyphType::NATURAL).at(0).left(), near(barline.left() + 5));
    EXPECT_THAT(sheet.glyphs(GlyphType::NATURAL).at(1).right(), near(700));
    EXPECT_THAT(sheet.glyphLines(GlyphType::NATURAL, 1), ElementsAre(5, 3.5));
    EXPECT_THAT(sheet.glyphLines(GlyphType::NATURAL, 2), testing::IsEmpty());
}

TEST(Signs, ClefChangesAreSmallAndComeBeforeWhatTheyGovern)
{
    const std::string bass = tag("attributes", "<clef><sign>F</sign><line>4</line></clef>");
    Engraved sheet(note("C5") + bass + note("C3") + BAR + tag("attributes", TREBLE) + note("C5"));
    const auto trebles = sheet.glyphs(GlyphType::CLEF_TREBLE);

    // A clef inside a measure stands just before its note, but one at a measure's start stands
    // before the barline, still in the measure before. Treble 0 opens the line and treble 1 is the
    // change.
    EXPECT_THAT(sheet.glyphs(GlyphType::CLEF_BASS).at(0).right(), near(sheet.head(1).left() - 4));
    EXPECT_THAT(trebles.at(1).width(), near(0.75 * trebles.at(0).width()));
    EXPECT_THAT(trebles.at(1).right(), near(sheet.measure(1).x - ScoreAppearanceModel::THIN_LINE - 2));
}

TEST(Signs, AStaffThatEntersLateShowsItsSignsFromTheStart)
{
    // The lower staff gets its first note in the second measure. Its clef and time must still open
    // the line, and no room may be set aside for them around the barline, hence the two zero
    // cursors.
    const std::string time = "<time><beats>2</beats><beat-type>4</beat-type></time>";
    Engraved sheet(note("C5", "half") + BAR + note("C5") + backup("quarter") + note("C3", "quarter", tag("staff", 2)),
                   GRAND_STAFF + time);
    const auto basses = sheet.glyphs(GlyphType::CLEF_BASS);

    ASSERT_EQ(basses.size(), 1);
    EXPECT_THAT(basses.at(0).left(), near(sheet.glyphs(GlyphType::CLEF_TREBLE).at(0).left()));
    EXPECT_EQ(sheet.glyphs(GlyphType::TIME_2).size(), 2);
    EXPECT_EQ(sheet.measure(0).rightMetaXCursor, 0);
    EXPECT_EQ(sheet.measure(1).leftMetaXCursor, 0);
}

TEST(Signs, RepeatsStandAtTheirOwnEndOfTheMeasure)
{
    Engraved sheet(
        note("C5") + BAR +
        tag("barline", "<bar-style>heavy-light</bar-style><repeat direction='forward'/>", " location='left'") +
        note("C5") + tag("barline", "<bar-style>light-heavy</bar-style><repeat direction='backward'/>"));
    MeasureSliceState& measure = sheet.measure(1);

    EXPECT_THAT(measure.getLeftMeta()->boundsInParent().left(), near(measure.x));
    EXPECT_LT(measure.getLeftMeta()->boundsInParent().right(), sheet.head(1).left());
    // Two lines and two dots at either end.
    EXPECT_EQ(measure.getLeftMeta()->graphics().figures().size(), 4);
    EXPECT_EQ(measure.getRightMeta()->graphics().figures().size(), 4);
}

TEST(Signs, AKeyThatChangesInsideAMeasureStandsBeforeItsNote)
{
    // Neither key alters C5, so the flats and naturals counted are those of the key changes alone.
    // The return to no flats cancels both.
    Engraved sheet(note("C5") + tag("attributes", key(-2)) + note("C5") + tag("attributes", key(0)) + note("C5"));
    const auto flats = sheet.glyphs(GlyphType::FLAT);
    const auto naturals = sheet.glyphs(GlyphType::NATURAL);
    ASSERT_EQ(flats.size(), 2);
    ASSERT_EQ(naturals.size(), 2);
    EXPECT_GT(flats.front().left(), sheet.head(0).right());
    EXPECT_LT(flats.back().right(), sheet.head(1).left());
    EXPECT_GT(naturals.front().left(), sheet.head(1).right());
    EXPECT_LT(naturals.back().right(), sheet.head(2).left());
}

TEST(Signs, AShortBarlineSpansTheMiddleOfEachStaff)
{
    Engraved sheet(note("C5") + tag("barline", tag("bar-style", "short")), GRAND_STAFF);
    const SystemState& state = sheet.locator().getStateBySystem(sheet.system().model());
    std::vector<std::pair<double, double>> spans;
    for (const Graphics::Figure& figure : sheet.measure(0).getRightMeta()->graphics().figures())
        spans.emplace_back(figure.bounds.top(), figure.bounds.bottom());
    std::vector<std::pair<double, double>> staves;
    for (const StaffModel* staff : sheet.score().staves())
        staves.emplace_back(state.getLineY(*staff, 4), state.getLineY(*staff, 2));
    EXPECT_EQ(spans, staves);
}

TEST(Signs, ClefsShowTheirOctavesUpToThree)
{
    const auto clef = [](const std::string& sign, int octaves) {
        return tag("attributes", tag("clef", tag("sign", sign) + tag("clef-octave-change", octaves))) + note("C5");
    };
    const std::tuple<std::string, int, GlyphType::Name> cases[] = {
        {"G", -3, GlyphType::CLEF_TREBLE_22BELOW}, {"G", -2, GlyphType::CLEF_TREBLE_15BELOW},
        {"G", 2, GlyphType::CLEF_TREBLE_15ABOVE},  {"G", 3, GlyphType::CLEF_TREBLE_22ABOVE},
        {"F", -3, GlyphType::CLEF_BASS_22BELOW},   {"F", 2, GlyphType::CLEF_BASS_15ABOVE},
    };
    for (const auto& [sign, octaves, name] : cases)
        EXPECT_EQ(Engraved(clef(sign, octaves)).glyphs(name).size(), 1) << name;
    // The figures stand clear of the clef, on the side the octaves go.
    const QRectF plain = glyphPictures().at(GlyphType::CLEF_TREBLE).boundingRect();
    EXPECT_LT(glyphPictures().at(GlyphType::CLEF_TREBLE_22ABOVE).boundingRect().top(), plain.top() - 5);
    EXPECT_GT(glyphPictures().at(GlyphType::CLEF_TREBLE_22BELOW).boundingRect().bottom(), plain.bottom() + 5);
}

TEST(Signs, DashedBarlinesEndWhateverTheStaffSpace)
{
    // With a space of zero or less there is no height to fill with dashes. The drawing must still
    // come to an end, and leave no figures.
    for (const auto& [space, dashes] : {std::pair(10.0, 3U), {0, 0}, {-10, 0}}) {
        Engraved sheet(note("C5") + tag("barline", tag("bar-style", "dashed")), TREBLE,
                       [space = space](ScoreModel& score) { score.appearance.staffLineSpace = space; });
        EXPECT_EQ(sheet.measure(0).getRightMeta()->graphics().figures().size(), dashes);
    }
}

} // namespace

} // namespace velmora::notation
