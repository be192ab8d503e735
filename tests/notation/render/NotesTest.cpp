#include "notation/model/EngravoError.h"
#include "notation/render/Engraved.h"
#include "notation/render/glyphs/GlyphConversionUtil.h"

namespace velmora::notation {

namespace {

using namespace write;
using testing::ElementsAre;

TEST(Noteheads, SecondsAlternateSidesOfTheStem)
{
    // Three neighbouring notes make two seconds in a row. Counted from the bottom, the second head
    // crosses to the right of the stem and the third is back at the anchor.
    Engraved up(note("C5", "quarter", UP) + note("D5", "quarter", CHORD) + note("E5", "quarter", CHORD));
    EXPECT_THAT(up.head(0).left(), near(up.anchor(0)));
    EXPECT_THAT(up.head(1).left(), near(up.head(0).right()));
    EXPECT_THAT(up.head(2).left(), near(up.anchor(0)));

    // With the stem down it is the lower note that gives way: E5 stays at the anchor and D5 goes
    // to its left.
    Engraved down(note("D5", "quarter", DOWN) + note("E5", "quarter", CHORD));
    EXPECT_THAT(down.head(0).right(), near(down.anchor(0)));
    EXPECT_THAT(down.head(1).left(), near(down.anchor(0)));
}

TEST(NoteCursors, WalkOnceOffEitherEndOfTheChord)
{
    Engraved sheet(note("A4", "quarter", UP) + note("A5", "quarter", CHORD) + note("D5", "quarter", CHORD));
    NoteProximityCursor cursor = sheet.locator().getStateByChord(*sheet.note(0).chord).proximityCursor();
    const auto walk = [&](DirectionType direction) {
        cursor.seekDirection = direction;
        cursor.seekToStart();
        std::vector<double> lines;
        while (const NoteModel* next = cursor.moveNext())
            lines.push_back(next->line());
        return lines;
    };
    EXPECT_THAT(walk(DirectionType::FROM_FLAGS), ElementsAre(6, 4, 2.5));
    EXPECT_THAT(walk(DirectionType::TO_FLAGS), ElementsAre(2.5, 4, 6));
    // The null that ended the second walk was the one step allowed beyond the end, so another step
    // throws. Stepping back returns the note visited last, which on the way to the flags of an up
    // stem is the top one.
    EXPECT_THROW(cursor.moveNext(), EngravoRenderError);
    EXPECT_EQ(cursor.movePrevious(), cursor.topNote());
}

TEST(Noteheads, TheSecondVoiceStepsAsideOnlyWhenItMust)
{
    // An empty gap means that both heads share one left edge, and a number is the distance between
    // the two heads. Against the C5 quarter, F4 is far enough away and an equal quarter can share
    // the place. A half in unison and the neighbouring B4 move right beside it, and E5, which
    // crosses above the first voice, leaves 1 more.
    const struct {
        std::string pitch;
        std::string type;
        std::optional<double> gap;
    } cases[] = {
        {"F4", "quarter", {}}, {"C5", "quarter", {}}, {"C5", "half", 0}, {"B4", "quarter", 0}, {"E5", "quarter", 1}};
    for (const auto& [pitch, type, gap] : cases) {
        Engraved sheet(note("C5", "quarter", DOWN) + backup("quarter") + note(pitch, type, SECOND_VOICE + UP));
        SCOPED_TRACE(pitch + type);
        EXPECT_THAT(sheet.head(1).left(), near(gap ? sheet.head(0).right() + *gap : sheet.head(0).left()));
        // The stems were written the other way round; with two voices on the staff, the first
        // points up and the second down whatever the text says.
        EXPECT_TRUE(sheet.stem(0).up);
        EXPECT_FALSE(sheet.stem(1).up);
    }
}

TEST(Noteheads, AGraceNoteStandsBeforeTheAnchor)
{
    Engraved sheet(note("D5", "eighth", "<grace/>" + UP) + note("C5"));
    // The grace note counts as note 0, so anchor 1 belongs to the main note, and the small head
    // ends 8 before it.
    EXPECT_THAT(sheet.glyphs(GlyphType::GRACE_UP).at(0).right(), near(sheet.anchor(1) - 8));
}

TEST(Noteheads, GraceNotesStandOneAfterAnotherAndTheirNoteKeepsItsLength)
{
    const std::string grace = "<grace/>" + UP;
    // The two backups add up to the quarter and the half, as grace notes take no time, so the
    // lower voice starts again at the beginning of the measure.
    Engraved sheet(note("D5", "eighth", grace) + note("E5", "eighth", grace) + note("C5") + note("C5", "half") +
                   backup("half") + backup("quarter") + note("F4", "eighth", grace + SECOND_VOICE) +
                   note("A4", "quarter", SECOND_VOICE));
    const auto graces = sheet.glyphs(GlyphType::GRACE_UP);
    // The lower voice's stems point down, its grace note's too.
    const auto lower = sheet.glyphs(GlyphType::GRACE_DOWN);

    ASSERT_EQ(graces.size(), 2);
    ASSERT_EQ(lower.size(), 1);
    EXPECT_GT(graces[1].left(), graces[0].right());
    EXPECT_THAT(graces[1].right(), near(sheet.anchor(2) - 8));
    // The single grace of the lower voice lines up with the second of the upper voice: graces are
    // placed back from their main note, not forward from the first grace.
    EXPECT_THAT(lower[0].left(), near(graces[1].left()));
    // A quarter and a half share the line by the square roots of their lengths, as though no grace stood before.
    const double quarter = sheet.anchor(5) - sheet.anchor(2);
    // Note 5 is the half. The lower voice is written last, but its two notes start with the
    // quarter and are counted before the half.
    const double half = sheet.measure(0).getRight() - sheet.anchor(5);
    // The roots of 1 and 2 give the quarter about 0.71 of the half's width, while shares by plain
    // length would give 0.5. The bound of 0.6 tells the two apart.
    EXPECT_GT(quarter, 0.6 * half);
}

TEST(Noteheads, LegerLinesReachTheNote)
{
    for (const auto& [pitch, expected] :
         {std::pair<std::string, std::vector<double>>{"D4", {}}, {"A3", {60, 50}}, {"B5", {-10}}}) {
        // D4 hangs just below the bottom line and needs no leger line. A3 lies at y 60 and needs
        // those at 60 and 50, listed from the outside in; B5 at -15 needs the one at -10.
        Engraved sheet(note(pitch, "whole"));
        std::vector<double> legers;
        // The leger lines are drawn by the parent of the note's view. The std::get below throws
        // for a figure that is not a line, so nothing else may be drawn there.
        for (const auto& figure : sheet.locator().getViewByNote(sheet.note(0))->parent()->graphics().figures()) {
            legers.push_back(std::get<QLineF>(figure.shape).y1());
            EXPECT_THAT(figure.bounds.width(), near(sheet.head(0).width() + 4));
        }
        EXPECT_EQ(legers, expected) << pitch;
    }
}

TEST(Rests, MakeWayForTheOtherVoice)
{
    const auto beside = [](const std::string& first, const std::string& second) {
        return Engraved(first + backup("quarter") + second).glyphLines(GlyphType::REST_QUARTER);
    };
    // In all three cases the rest ends up three lines from the other voice's note: 4 - 3 = 1 below
    // D5, 2 - 3 = -1 below G4 and 3 + 3 = 6 above B4.
    EXPECT_THAT(beside(note("D5"), note("R", "quarter", SECOND_VOICE)), ElementsAre(1));
    EXPECT_THAT(beside(note("G4"), note("R", "quarter", SECOND_VOICE)), ElementsAre(-1));
    EXPECT_THAT(beside(note("R"), note("B4", "quarter", SECOND_VOICE)), ElementsAre(6));
}

TEST(Rests, AWholeRestHangsFromTheFourthLineInTheMiddleOfItsMeasure)
{
    Engraved sheet(note("R", "whole") + BAR + note("R", "whole") + backup("whole") + note("B4", "whole", SECOND_VOICE));
    const auto rests = sheet.glyphs(GlyphType::REST_WHOLE);

    EXPECT_THAT(rests.at(0).top(), near(10));
    EXPECT_THAT(rests.at(0).center().x(), near((sheet.measure(0).getLeft(true) + sheet.measure(0).getRight()) / 2));
    // The rest is drawn, yet a lookup by its note finds no view.
    EXPECT_FALSE(sheet.locator().getViewByNote(sheet.note(0)));
    // The rest beside B4 makes way and brings its own line to hang from. The first rest hangs from
    // the staff, so there is one extra line in all.
    ASSERT_EQ(sheet.linesAfterFrame().size(), 1);
    EXPECT_THAT(sheet.linesAfterFrame()[0].y1(), near(rests.at(1).top()));
}

TEST(Accidentals, TakeColumnsFromTheOutsideIn)
{
    // Engraves a chord of three notes and returns the staff lines of its flats from left to right,
    // with the number of different left edges, which is the number of columns.
    const auto linesLeftToRight = [](const std::string& a, const std::string& b, const std::string& c) {
        Engraved sheet(note(a) + note(b, "quarter", CHORD) + note(c, "quarter", CHORD));
        std::set<double> columns;
        for (const QRectF& flat : sheet.glyphs(GlyphType::FLAT))
            columns.insert(flat.left());
        EXPECT_LT(sheet.glyphs(GlyphType::FLAT).back().right(), sheet.anchor(0));
        return std::pair(sheet.glyphLines(GlyphType::FLAT), columns.size());
    };
    EXPECT_THAT(linesLeftToRight("Eb4", "Gb4", "Bb4"), testing::Pair(ElementsAre(2, 1, 3), 3));
    EXPECT_THAT(linesLeftToRight("Eb4", "Fb4", "Db5"), testing::Pair(ElementsAre(1, 4, 1.5), 2));
    EXPECT_THAT(linesLeftToRight("Eb4", "G4", "Eb5"), testing::Pair(ElementsAre(4.5, 1), 1));
}

TEST(Accidentals, OfAGraceNoteAreSmallAndStandBeforeIt)
{
    Engraved sheet(note("Db5", "eighth", "<grace/>" + UP) + note("Bb4"));
    const auto flats = sheet.glyphs(GlyphType::FLAT);
    const QRectF grace = sheet.glyphs(GlyphType::GRACE_UP).at(0);

    ASSERT_EQ(flats.size(), 2);
    // The signs of a grace note are drawn at 0.66 of the full size; the first flat in the list is
    // the grace note's.
    EXPECT_THAT(flats[0].height(), near(0.66 * flats[1].height()));
    EXPECT_LT(flats[0].right(), grace.left());
    EXPECT_GT(flats[1].left(), grace.right());
    EXPECT_LT(flats[1].right(), sheet.head(1).left());
}

TEST(Accidentals, KeepClearOfTheNotesBefore)
{
    std::string crowded;
    // D flat and D alternate, so each D has to cancel the flat before it: 32 notes give 16
    // naturals.
    for (int i = 0; i < 32; ++i)
        crowded += note(i % 2 == 0 ? "Db5" : "D5", "32nd");
    Engraved sheet(crowded);
    const auto signs = sheet.glyphs(GlyphType::NATURAL);

    ASSERT_EQ(signs.size(), 16);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // Natural i stands between heads 2i and 2i + 1; for i = 3 these are heads 6 and 7.
        EXPECT_GE(signs[i].left(), sheet.head(2 * i).right());
        EXPECT_LT(signs[i].right(), sheet.head(2 * i + 1).left());
    }
}

TEST(Accidentals, EveryOneThatMusicXMLNamesHasItsSign)
{
    std::set<GlyphType::Name> signs;
    for (const auto& [type, text] : ENUM_TEXTS<AccidentalType>) {
        Engraved sheet(note("C5", "quarter", tag("accidental", std::string(text))));
        const GlyphType::Name sign = GlyphConversionUtil::getGlyphNameForAccidentalType(type);
        ASSERT_EQ(sheet.glyphs(sign).size(), 1) << text;
        EXPECT_LT(sheet.glyphs(sign).front().right(), sheet.head(0).left()) << text;
        signs.insert(sign);
    }
    // Only double sharps and double flats have two names.
    EXPECT_EQ(signs.size(), ENUM_TEXTS<AccidentalType>.size() - 2);
}

TEST(Dots, StandInFreeSpaces)
{
    const auto dots = [](const std::string& music) { return Engraved(music).glyphLines(GlyphType::AUGMENTATION_DOT); };
    EXPECT_THAT(dots(note("A4", "half", DOT) + note("B4", "half", CHORD + DOT) + note("C5", "half", CHORD + DOT)),
                ElementsAre(2.5, 3.5));
    EXPECT_THAT(dots(note("B4", "half", DOT + DOT) + backup("half") + note("E4", "half", DOT + SECOND_VOICE)),
                ElementsAre(3.5, 3.5, 0.5));
}

TEST(Stems, VoicesSharingAStaffPartByTheOrderOfTheirNumbers)
{
    const auto voice = [](int number) { return "<voice>" + std::to_string(number) + "</voice>"; };
    for (const auto& [upper, lower] : {std::pair{1, 2}, {1, 5}, {2, 3}}) {
        SCOPED_TRACE(std::to_string(upper) + " and " + std::to_string(lower));
        // What counts is which of the two numbers is smaller: voice 2 is the lower one beside 1
        // but the upper one beside 3. The stems are again written against the result.
        Engraved sheet(note("C5", "quarter", voice(upper) + DOWN) + note("R", "quarter", voice(upper)) +
                       backup("half") + note("A4", "quarter", voice(lower) + UP) + note("D5", "quarter", voice(lower)));
        EXPECT_TRUE(sheet.stem(0).up);
        EXPECT_FALSE(sheet.stem(1).up);
        EXPECT_THAT(sheet.glyphLines(GlyphType::REST_QUARTER), ElementsAre(7));
    }
}

TEST(Stems, MeetTheHeadAndCarryTheirFlagsAtTheTip)
{
    // One or two flags go with a stem of 35, and each further flag adds 10: 45 for the 32nd and 55
    // for the 64th. A3 lies at y 60, and its 40 bring the tip to the middle line at 20.
    const struct {
        std::string music;
        double length;
        GlyphType::Name outerFlag;
    } cases[] = {
        {note("G4", "eighth", UP), 35, GlyphType::FLAG_8TH_LONG_UP},
        {note("D5", "16th", DOWN), 35, GlyphType::FLAG_16TH_MEDIUM_UP},
        {note("G4", "64th", UP), 55, GlyphType::FLAG_8TH_SHORT_UP},
        {note("D5", "32nd", DOWN), 45, GlyphType::FLAG_8TH_SHORT_UP},
        {note("A3", "eighth", UP), 40, GlyphType::FLAG_8TH_LONG_UP},
    };
    for (const auto& [music, length, outerFlag] : cases) {
        SCOPED_TRACE(music);
        Engraved sheet(music);
        const StemMetrics stem = sheet.stem(0);
        const QRectF flag = sheet.glyphs(outerFlag).at(0);
        EXPECT_EQ(stem.length(), length);
        EXPECT_THAT(stem.x, near(stem.up ? sheet.head(0).right() : sheet.head(0).left(), 1));
        EXPECT_THAT(flag.left(), near(stem.x));
        // Stems that point down use flag glyphs named UP as well, but there the bottom edge of the
        // flag meets the tip.
        EXPECT_THAT(stem.up ? flag.top() : flag.bottom(), near(stem.flagTipY, 0.5));
    }
}

// Joins eighths under one beam. The last pitch is recognised by its address in the vector, not by
// its text, so repeated pitches such as two B4 do not end the beam early. It takes at least two
// pitches, as a single one would begin a beam without ending it.
std::string beamed(const std::vector<std::string>& pitches, const std::string& stem = UP)
{
    std::string music;
    for (const std::string& pitch : pitches)
        music += note(pitch, "eighth",
                      stem + beam(music.empty()               ? "begin"
                                  : &pitch == &pitches.back() ? "end"
                                                              : "continue"));
    return music;
}

TEST(Beams, SlopeGentlyAndReachEveryStem)
{
    // Stems of 30 give the first case: G4 at y 30 and B4 at 20 put the ends of the beam at 0 and
    // -10. When the middle note is the highest, the beam lies level 30 above it, at -20 over D5.
    // E5 and G4 are 25 apart, but their beam falls by just 10, which makes the E5 stem longer.
    const struct {
        std::string music;
        double leftY;
        double rightY;
    } cases[] = {
        {beamed({"G4", "B4"}), 0, -10},         {beamed({"A4", "G4"}), -5, 0},
        {beamed({"G4", "D5", "G4"}), -20, -20}, {beamed({"B4", "B4", "C5"}), -15, -15},
        {beamed({"E5", "G4"}, DOWN), 50, 60},
    };
    for (const auto& [music, leftY, rightY] : cases) {
        SCOPED_TRACE(music);
        Engraved sheet(music);
        const StemMetrics first = sheet.stem(0);
        const QPolygonF outline = sheet.polygons().at(0);
        EXPECT_THAT(first.flagTipY, near(leftY));
        EXPECT_THAT(outline[0].x(), near(first.x));
        // Corners 0 and 1 are the upper edge from left to right, 3 and 2 the lower one. The stems
        // end at the edge away from the heads: the upper for stems up, the lower for stems down.
        EXPECT_THAT(outline[first.up ? 0 : 3].y(), near(leftY));
        EXPECT_THAT(outline[first.up ? 1 : 2].y(), near(rightY));
    }
}

TEST(Beams, AHookIsASpaceLongAndALevelFurtherIn)
{
    Engraved sheet(note("G4", "eighth", UP + beam("begin")) +
                   note("G4", "16th", UP + beam("end") + beam("backward hook", 2)));
    // Polygon 0 is the beam that both notes share. The hook, polygon 1, ends at the second stem
    // and reaches 10, one staff space, back to the left.
    EXPECT_EQ(sheet.polygons().at(1).boundingRect(), QRectF(sheet.stem(1).x - 10, 8.25, 10, 5));
}

TEST(Beams, AcrossTwoStavesTheStemsPointAtEachOther)
{
    // Both stems are written pointing away from the other staff. The beam between the staves
    // overrules them: C3 on the lower staff points up and G4 on the upper one down.
    Engraved sheet(note("C3", "eighth", DOWN + tag("staff", 2) + beam("begin")) +
                       note("G4", "eighth", UP + beam("end")),
                   GRAND_STAFF);
    EXPECT_TRUE(sheet.stem(0).up);
    EXPECT_FALSE(sheet.stem(1).up);
    // As y grows downwards, the last line drawn ends 2 below the tip of the G4 stem.
    EXPECT_THAT(sheet.linesAfterFrame().back().y2(), near(sheet.stem(1).flagTipY + 2));
}

} // namespace

} // namespace velmora::notation
