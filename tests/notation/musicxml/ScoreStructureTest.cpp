/*
 * Checks how the parser builds the frame of a score: systems, parts and their groups, staves,
 * measures, time, clefs, keys and tempo. The tests write small documents with the helpers of
 * ScoreText.h, parse them and compare the model with values worked out by hand. Where the parser
 * copes with odd input, the expected warnings are part of the check; the last test covers input it
 * refuses. Positions and lengths are in divisions, four to the quarter unless a document says
 * otherwise.
 */
#include "notation/musicxml/ScoreText.h"

#include <gmock/gmock.h>

namespace velmora::notation {
namespace {

using namespace musicxml;
using namespace testing;

// Gives each id a part with one measure holding one C4. The parts follow the order of `ids`, which
// may differ from the order in `list`, and an id may be missing from the list or appear twice.
std::string withPartList(Text list, const std::vector<std::string>& ids)
{
    std::string parts;
    for (Text id : ids)
        parts += tag("part", measures({attributes() + note("C4")}), "id='" + id + "'");
    return tag("score-partwise", tag("part-list", list) + parts);
}

TEST(ScoreStructure, ScalesLengthsAndFallsBackOnAnUnusableScaling)
{
    // The third to fifth scalings give the same space as an empty one: zero or negative values, a
    // word, and a quotient of 1e300 and 1e-300, which no double can hold. The 6.8898 agrees with 7
    // mm for 40 tenths, ten tenths to a space, at 100 pixels to the inch: 7 / 40 * 10 / 25.4 *
    // 100.
    const std::pair<std::string, double> CASES[] = {
        {"", 6.25},
        {tag("millimeters", 7), 6.8898},
        {tag("millimeters", 0) + tag("tenths", -1), 6.25},
        {tag("millimeters", "wide"), 6.25},
        {tag("millimeters", 1e300) + tag("tenths", 1e-300), 6.25},
    };
    for (const auto& [scaling, space] : CASES)
        EXPECT_NEAR(
            readScore(scoreText({measures({attributes()})}, tag("scaling", scaling)))->appearance.staffLineSpace, space,
            1e-4)
            << scaling;
}

// A layout is shared by pointer, so a system without a layout of its own points at the one in the
// appearance.
TEST(ScoreStructure, SharesLayoutsUntilAPrintGivesItsOwn)
{
    const std::string defaults =
        "<system-layout><system-distance>160</system-distance></system-layout><word-font font-size='20'/>"
        "<appearance><line-width type='beam'>5</line-width><note-size type='cue'>60</note-size></appearance>";
    const std::string print =
        "<print "
        "new-page='yes'><system-layout><system-margins><left-margin>70</left-margin><right-margin>30</right-margin>"
        "</system-margins></system-layout><part-name-display><display-text>Section: "
        "Intro</display-text></part-name-display></print>";
    // The third measure asks for a new page, which also starts a new system, so the four measures
    // split two and two.
    const auto score = readScore(scoreText({measures({NEW_SYSTEM + attributes(), "", print, ""})}, defaults));

    ASSERT_THAT(each(score->systems, [](auto* system) { return system->measureSlices.size(); }), ElementsAre(2, 2));
    // Compares addresses: equal values in a copy would not pass.
    EXPECT_EQ(score->systems[0]->systemLayout, &score->appearance.systemLayout);
    // The right margin of 30 tenths gives 18.75 at 0.625 pixels a tenth. The print says nothing of
    // the distance, so the 160 tenths of the defaults still apply and give 100.
    EXPECT_THAT(*score->systems[1]->systemLayout, FieldsAre(0, 18.75, 100, 70));
    EXPECT_EQ(score->measures()[2]->partNameDisplay->displayText->text, "Section: Intro");
    EXPECT_EQ(score->appearance.harmonyFont.fontSize(), 20);
    // Five tenths, at 0.625 pixels a tenth.
    EXPECT_EQ(score->appearance.beamLineThickness, 5 * 0.625);
    // MusicXML gives the note size in percent, the model keeps it as a fraction.
    EXPECT_EQ(score->appearance.cueNotePercentSize, 0.6);
}

// The list names A, B and C in this order, while their music comes as C, A, B, so a mix-up of the
// two orders shows.
TEST(ScoreStructure, GroupsPartsAndFindsStavesByIndex)
{
    const auto score = readScore(withPartList(
        "<score-part id='A'><score-instrument id='I'><instrument-name>Piano</instrument-name></score-instrument>"
        "<midi-instrument id='I'><midi-channel>2</midi-channel></midi-instrument></score-part>"
        "<part-group number='2' type='start'/><part-group number='2' type='stop'/>"
        "<part-group number='1' type='start'><group-symbol>brace</group-symbol></part-group>"
        "<score-part id='B'/><part-group number='1' type='start'/><score-part id='C'/>",
        {"C", "A", "B"}));
    // A stands outside the groups and gets one of its own with one staff. Group 2 closes before a
    // part comes and leaves no trace. Group 1 holds B and C: its second start does not split it,
    // and without a stop it runs to the end of the list.
    ASSERT_THAT(each(score->partGroups, &PartGroupModel::numStaves), ElementsAre(1, 2));
    EXPECT_EQ(score->partGroups[1]->symbol, GroupSymbolType::BRACE);
    // Staves are numbered in the order of the music, so staff 0 belongs to C, whose music comes
    // first. The parts keep the order of the list, where C is third.
    EXPECT_EQ(score->getStaffByIndex(0)->part, score->parts()[2]);
    ASSERT_THAT(score->parts()[0]->instruments, SizeIs(1));
    // The cast to a reference throws if the instrument is of another type, which fails the test.
    const auto& instrument = dynamic_cast<MidiInstrumentModel&>(*score->parts()[0]->instruments[0]);
    EXPECT_EQ(instrument.name, "Piano");
    // The channel stays as written, counted from 1.
    EXPECT_EQ(instrument.channel, 2);
}

// Groups do not nest in the model: each part ends up in one group, the outermost that is open when
// the part is listed.
TEST(ScoreStructure, NestsPartGroupsInTheOutermost)
{
    const auto score = readScore(withPartList(
        "<part-group number='1' type='start'><group-symbol>bracket</group-symbol></part-group><score-part id='A'/>"
        "<part-group number='2' type='start'><group-symbol>brace</group-symbol></part-group><score-part id='B'/>"
        "<score-part id='C'/><part-group number='2' type='stop'/><score-part id='D'/>"
        "<part-group number='1' type='stop'/>"
        "<part-group number='3' type='start'/><score-part id='E'/>"
        "<part-group number='4' type='start'><group-symbol>line</group-symbol></part-group><score-part id='F'/>"
        "<part-group number='3' type='stop'/><score-part id='G'/><part-group number='4' type='stop'/>",
        {"A", "B", "C", "D", "E", "F", "G"}));
    // Group 1 takes A to D, with the two parts of group 2. Group 3 takes E and F, although group 4
    // has started by then. Only G, listed after group 3 has stopped, is left for group 4.
    EXPECT_THAT(each(score->partGroups, &PartGroupModel::numStaves), ElementsAre(4, 2, 1));
    // The brace of group 2 is lost along with its group. Group 3 names no symbol, hence NONE, and
    // does not borrow the line of group 4.
    EXPECT_THAT(each(score->partGroups, &PartGroupModel::symbol),
                ElementsAre(GroupSymbolType::BRACKET, GroupSymbolType::NONE, GroupSymbolType::LINE));
    EXPECT_THAT(each(score->parts(), &PartModel::index), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_THAT(score->warnings,
                ElementsAre("The part group 2 starts inside the group 1, so its parts are drawn as part of that one.",
                            "The part group 4 starts inside the group 3, so its parts are drawn as part of that one."));
}

// A part needs both an entry in the list and music. One without the other costs a warning, not the
// whole score.
TEST(ScoreStructure, PairsPartsWithThePartListAndLeavesOutTheRest)
{
    const auto undeclared = readScore(withPartList(
        "<score-part id='A'/><part-group number='1' type='start'/><score-part id='C'/><part-group number='1' "
        "type='stop'/>",
        {"B", "A"}));
    // The one group is that of A alone; group 1 held nothing but C and goes with it.
    EXPECT_THAT(undeclared->partGroups, SizeIs(1));
    EXPECT_THAT(undeclared->parts(), SizeIs(1));
    EXPECT_THAT(undeclared->warnings,
                ElementsAre("The part list does not declare the part \"B\", which is left out.",
                            "The part list declares the part \"C\", which has no music and is left out."));

    const auto anonymous =
        readScore(tag("score-partwise", tag("part-list", "<score-part id='A'/><score-part id='B'/>") +
                                            tag("part", measures({attributes() + note("C4")})) +
                                            tag("part", measures({attributes() + note("E4")}), "id='B'")));
    // A part without an id takes the entry at its own place in the list, so neither part is lost.
    EXPECT_THAT(anonymous->parts(), SizeIs(2));
    EXPECT_THAT(notesOf(*anonymous), SizeIs(2));
    EXPECT_THAT(anonymous->warnings,
                ElementsAre("The part in place 1 has no id, and is read as the part \"A\" listed there."));
}

TEST(ScoreStructure, AssumesOneDivisionAndOneStaffWhereTheFirstMeasureSaysNothing)
{
    // The durations are written for one division to the quarter, 1 + 3 making a full 4/4 measure.
    // In the last case the second part has two divisions, so the score counts in two and the
    // lengths of the first part are doubled.
    const struct {
        std::string document;
        int divisions;
        const char* warning;
    } CASES[] = {
        {scoreText({measures({note("C4", 1) + note("D4", 3), note("E4", 4)})}), 1,
         "Measure 1 of part P1: the first measure has no attributes, so it is read on one staff, one division to the "
         "quarter."},
        {scoreText({measures({"<attributes/>" + note("C4", 1) + note("D4", 3), note("E4", 4)})}), 1,
         "Measure 1 of part P1: the first measure gives no divisions, so a quarter lasts one."},
        {scoreText({measures({note("C4", 1) + note("D4", 3), note("E4", 4)}),
                    measures({attributes("", 2) + note("G4", 8), note("A4", 8)})}),
         2, "Measure 1 of part P1: the first measure has no attributes"},
    };
    for (const auto& [document, divisions, warning] : CASES) {
        const auto score = readScore(document);
        EXPECT_EQ(score->divisionsPerQuarter, divisions);
        EXPECT_THAT(score->staves(), SizeIs(score->parts().size()));
        // Four quarters in: 4 at one division, 8 at two.
        EXPECT_EQ(score->measures()[1]->absoluteStartDivisionIndex, 4 * divisions);
        EXPECT_THAT(notesOf(*score)[0]->chord->clef->sign, ClefSymbolType::G);
        // Also proves that there is no second warning, for instance about the clef that is
        // assumed.
        EXPECT_THAT(score->warnings, ElementsAre(StartsWith(warning)));
    }
}

// After 8 divisions a backup of 12 would lead to -4. It stops at 0, where the second voice then
// starts.
TEST(ScoreStructure, StopsABackupAtTheStartOfItsMeasure)
{
    const auto score = readScore(solo({note("C5", 8) + backup(12) + note("C4", 4, tag("voice", 2)), note("C4")}));
    // Both notes start at 0, so they share the only slice.
    EXPECT_THAT(each(score->measures()[0]->chordSlices, &ChordSliceModel::startDivisionIndex), ElementsAre(0));
    // The longer voice sets the length, 8, and not the 16 of the meter.
    EXPECT_EQ(score->measures()[1]->absoluteStartDivisionIndex, 8);
    EXPECT_THAT(score->warnings,
                ElementsAre("Measure 1 of part P1: a backup goes past the start of the measure and stops there."));
}

// Ids must rise strictly from measure to measure, as the rest of the model looks to them for
// order, whatever the document puts into the number.
TEST(ScoreStructure, GivesMeasuresRisingIdsAndReadsEachOnce)
{
    // A number that is missing, unreadable, repeated or lower than the last gives the previous id
    // plus 0.1, counted from 0 at the start; a fraction is dropped, so 2.5 becomes 2. The sums are
    // spelled out because ids are compared exactly, and 1.1 + 0.1 is not the double 1.2.
    const std::pair<std::vector<std::string>, std::vector<double>> CASES[] = {
        {{"1", "X1", "", "2"}, {1, 1.1, 1.1 + 0.1, 2}},
        {{"X1", "1"}, {0.1, 1}},
        {{"0", "2.5"}, {0, 2}},
        {{"3", "3a", "3", "4", "1"}, {3, 3.1, 3.1 + 0.1, 4, 4.1}},
    };
    for (const auto& [numbers, ids] : CASES) {
        std::string part;
        for (Text number : numbers)
            part += measure(number, attributes() + note("C4"));
        // The second part has one measure more than the first. Its number 99 appears neither in
        // the ids nor in the count of notes.
        const auto score = readScore(scoreText({part, part + measure("99", note("C4"))}));
        EXPECT_EQ(each(score->measures(), &MeasureSliceModel::id), ids);
        // One note for each measure in each of the two parts: a repeated number neither drops a
        // measure nor reads one twice.
        EXPECT_THAT(notesOf(*score), SizeIs(2 * numbers.size()));
    }
}

// The length of the first measure is read off the start of the second.
TEST(ScoreStructure, AMeasureLastsAsLongAsItsNotes)
{
    // With notes, the latest end counts, whether short of the 12 divisions of 3/4 or beyond; grace
    // notes add nothing, nor does a gap before the first note. Without notes, the furthest point
    // reached by a forward counts, and failing that the meter. Beats of "3+2" last as long as 4/4,
    // 16 divisions. In the last case thirds of a quarter are 4/3 divisions: three rounded to 1
    // each would end at 3, so positions must be scaled from the running total to reach 4, and then
    // 8.
    const std::pair<std::string, int> CASES[] = {
        {note("C4"), 4},
        {note("C4", 12) + note("D4", 0) + note("E4"), 16},
        {note("C5", 16) + backup(16) + note("C4", 4, tag("voice", 2)), 16},
        {forward(4) + note("C4"), 4},
        {forward(6) + backup(6), 6},
        {"", 12},
        {tag("attributes", "<time><beats>3+2</beats><beat-type>8</beat-type></time>"), 16},
        {tag("attributes", tag("divisions", 3)) + note("C4", 1) + note("C4", 1) + note("C4", 1) + backup(3) +
             forward(3) + note("C4", 3),
         8},
    };
    for (const auto& [content, length] : CASES) {
        const auto score = readScore(solo({content, note("C4")}, meter(3, 4)));
        EXPECT_EQ(score->measures()[1]->absoluteStartDivisionIndex, length) << content;
    }
}

TEST(ScoreStructure, PartsShareSlicesOnOneTimeBase)
{
    // The first part counts eight divisions to the quarter and the second four, so the second is
    // doubled: its notes start at 0, 4 and 8. The first part has notes at 0 and 8 only.
    const auto score =
        readScore(scoreText({measures({attributes(GRAND_STAFF, 8) + note("C4", 8) + note("D4", 8)}),
                             measures({attributes("", 4) + note("E4", 2) + note("F4", 2) + note("G4", 4)})}));
    const auto& slices = score->measures()[0]->chordSlices;
    // The grand staff takes indices 0 and 1.
    EXPECT_THAT(each(score->parts(), &PartModel::startStaffIndex), ElementsAre(0, 2));
    EXPECT_THAT(each(slices, &ChordSliceModel::startDivisionIndex), ElementsAre(0, 4, 8));
    EXPECT_THAT(each(slices, &ChordSliceModel::endDivisionIndex), ElementsAre(4, 8, 16));
    // The D4 of the first part and the G4 of the second.
    EXPECT_THAT(slices[2]->chords, SizeIs(2));
}

TEST(ScoreStructure, AssumesWhatTheAttributesLeaveOutAndCountsARestatementAsAChange)
{
    // The first measure gives nothing but divisions, and the fourth nothing at all.
    const auto score =
        readScore(solo({"", tag("attributes", key(3) + meter(3, 4)), tag("attributes", key(0) + meter(3, 4)), "",
                        tag("attributes", "<time><senza-misura/></time>")},
                       ""));
    const auto notes = notesOf(*score);
    // A measure without notes is filled with a hidden chord, so there is one note a measure and
    // `notes[2]` is in the third.
    EXPECT_FALSE(notes[0]->chord->visible());
    EXPECT_EQ(notes[0]->chord->clef->sign, ClefSymbolType::G);
    // Going from three sharps to none, the key remembers what to cancel.
    EXPECT_EQ(notes[2]->chord->keySig->cancelledFifths, 3);
    // Measures without a meter count as 4/4, both before the first one and under senza misura: 16
    // divisions against the 12 of 3/4.
    EXPECT_THAT(each(score->measures(), &MeasureSliceModel::numDivisions), ElementsAre(16, 12, 12, 12, 16));
    // The third measure repeats 3/4 and still counts as a change. The assumed meter of the first
    // does not, nor does senza misura in the last.
    EXPECT_THAT(each(score->measures(), &MeasureSliceModel::timeChanged), ElementsAre(false, true, true, false, false));
    EXPECT_THAT(each(score->measures(), &MeasureSliceModel::keyChanged), ElementsAre(false, true, true, false, false));
}

TEST(ScoreStructure, AClefOrKeyAppliesFromItsDivisionInEveryVoice)
{
    const std::string second = tag("voice", 2);
    // The clef and key stand in the text before the second voice but apply from division 8, so the
    // first note of that voice must still get the old ones. In order of time the notes are both
    // voices at 0, both at 8, then the second measure.
    const auto score = readScore(solo({note("C4", 8) + tag("attributes", "<clef><sign>F</sign></clef>" + key(2)) +
                                           note("C4", 8) + backup(16) + note("C4", 8, second) + note("C4", 8, second),
                                       note("C4")}));
    const auto notes = notesOf(*score);
    EXPECT_THAT(each(notes, &NoteModel::line), ElementsAre(0, 0, 6, 6, 6));
    // One chord at a division carries the change, not every voice. The opening clef counts as a
    // change, while the key that is merely assumed does not.
    EXPECT_THAT(each(notes, [](auto* note) { return note->chord->clefChanged; }),
                ElementsAre(true, false, true, false, false));
    EXPECT_THAT(each(notes, [](auto* note) { return note->chord->keySig->fifths; }), ElementsAre(0, 0, 2, 2, 2));
    EXPECT_THAT(each(notes, [](auto* note) { return note->chord->keySigChanged; }),
                ElementsAre(false, false, true, false, false));
    // In the new key a C needs its natural once in the measure, and again in the next.
    EXPECT_THAT(each(notes, [](auto* note) { return note->accidental.has_value(); }),
                ElementsAre(false, false, true, false, true));
}

TEST(ScoreStructure, TakesTheFirstTempoOfTheScoreInQuartersAMinute)
{
    // A sound without a tempo and one with a negative tempo are passed over. The tempo is a whole
    // number, so 96.5 gives 96, and the 60 of the next measure comes too late.
    EXPECT_EQ(
        readScore(solo({"<sound/><sound tempo='-3'/><sound tempo='96.5'/>", "<sound tempo='60'/>"}))->defaultTempo(),
        96);

    // Notation editors write the tempo into the direction that shows it, and MusicXML counts it in quarters.
    const std::string largo = direction(tag("words", "Largo"), "<sound tempo='50'/>");
    // The meter counts in halves, yet the 50 is not doubled. The sound keeps its place after the
    // first quarter, at division 4.
    const auto cutTime = readScore(solo({note("C4", 4) + largo + note("D4", 12)}, TREBLE + meter(2, 2)));
    ASSERT_THAT(cutTime->sounds(), SizeIs(1));
    EXPECT_EQ(cutTime->sounds().front()->divisionIndex, 4);
    EXPECT_EQ(cutTime->defaultTempo(), 50);
    // 0 means that the score gives no tempo.
    EXPECT_EQ(readScore(solo({direction("<dynamics><p/></dynamics>", "<sound dynamics='54'/>")}))->defaultTempo(), 0);

    // A metronome mark without a sound plays as it is shown; with one, the sound decides.
    const auto metronome = [](Text unit, Text more) {
        return solo({direction(tag("metronome", tag("beat-unit", unit) + more))});
    };
    EXPECT_EQ(readScore(metronome("quarter", "<per-minute>69</per-minute>"))->defaultTempo(), 69);
    // A dotted quarter lasts 1.5 quarters: 60 * 1.5 = 90.
    EXPECT_EQ(readScore(metronome("quarter", "<beat-unit-dot/><per-minute>60</per-minute>"))->defaultTempo(), 90);
    EXPECT_EQ(readScore(metronome("half", "<per-minute>40</per-minute>"))->defaultTempo(), 80);
    // A mark that equates two note values, or whose number is not plain, gives no tempo.
    EXPECT_EQ(readScore(metronome("half", "<beat-unit>quarter</beat-unit>"))->defaultTempo(), 0);
    EXPECT_EQ(readScore(metronome("eighth", "<per-minute>c. 100</per-minute>"))->defaultTempo(), 0);
    // The mark alone would give 80.
    EXPECT_EQ(readScore(solo({direction(tag("metronome", tag("beat-unit", "half") + tag("per-minute", 40)),
                                        "<sound tempo='72'/>")}))
                  ->defaultTempo(),
              72);
}

// Each document has one thing wrong with it, and the message must contain the given words.
TEST(ScoreStructure, RefusalsNameTheFault)
{
    const std::string partA = "<score-part id='A'/>";
    const auto lyric = [](Text syllabic) { return note("C4", 4, tag("lyric", tag("syllabic", syllabic))); };
    const auto tuplet = [](Text type) { return note("C4", 4, notations("<tuplet type='" + type + "'/>")); };
    // An eighth on the given staff, so that a beam can be led across three staves.
    const auto beamed = [](Text directive, int staff) { return note("C4", 2, tag("staff", staff) + beam(directive)); };
    const std::pair<std::string, const char*> CASES[] = {
        {solo({""}).substr(0, 150), "Malformed XML"},
        {"<html/>", "No part-list"},
        {"<score-timewise><part-list/><measure><part/></measure></score-timewise>", "only partwise"},
        {scoreText({""}), "No measure exists"},
        {withPartList(partA, {"B"}), "does not declare the part \"B\""},
        {withPartList(partA + partA, {"A"}), "declares the part \"A\" twice"},
        {withPartList(partA, {"A", "A"}), "\"A\" appears twice"},
        {tag("score-partwise", tag("part-list", partA + "<score-part id='B'/>") +
                                   tag("part", measures({attributes()}), "id='A'") +
                                   tag("part", measure("2", attributes()), "id='B'")),
         "\"B\" is absent from the first measure"},
        {scoreText({measure("X1", attributes())}), "Unable to derive unique measure identifier"},
        {scoreText({measure("-1", attributes())}), "A measure number was never specified."},
        {solo({""}, "", 0), "divisions value \"0\""},
        {solo({""}, "", 1'000'000'000), "divisions value"},
        {solo({""}, tag("staves", 0)), "staves value"},
        {solo({""}, tag("staves", 1e9)), "staves value"},
        {solo({""}, key(1'000'000'000)), "fifths value"},
        {solo({note("C4", 4, LOWER_STAFF)}), "staff value \"2\""},
        {solo({direction("", tag("staff", 0))}), "staff value \"0\""},
        {solo({"<backup/>"}), "backup needs a duration"},
        {solo({forward(-1)}), "forward needs a duration"},
        {solo({note("C4", -1)}), "negative duration"},
        {solo({note("C4", 2'000'000'000)}), "too many divisions"},
        {solo({note("C4", 100'000'000)}), "too long"},
        {solo({note("C4", 4, CHORD)}), "no previous chord exists."},
        {scoreText({measures({attributes() + note("C4")}), measures({attributes() + note("E4", 4, CHORD)})}),
         "no previous chord exists."},
        {solo({note("C4", 4, "<stem color='#F00'/>")}), "Expecting RGB or ARGB format."},
        {solo({note("C4", 4, tag("time-modification", tag("normal-type", "8th")))}),
         "Unsupported time modification type: 8th"},
        {solo({beamed("middle", 1)}), "Invalid beam directive: middle"},
        {solo({beamed("begin", 1) + beamed("continue", 2) + beamed("end", 3)}, tag("staves", 3)),
         "maximum of two staves"},
        {solo({tuplet("go")}), "Invalid tuplet directive: go"},
        {solo({lyric("around")}), "Invalid syllabic directive around"},
    };
    // The document is parsed inside the lambda, so that the matcher catches the exception.
    for (const auto& refusal : CASES)
        EXPECT_THAT([&] { readScore(refusal.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(refusal.second)));
    // A document object that was never loaded is refused as well, with an error type of its own.
    EXPECT_THROW(MusicXMLParser().parse(XmlDocument()), EngravoParseError);
}

} // namespace
} // namespace velmora::notation
