/*
 * Checks how marks in MusicXML text come out in the score model, from accidentals, stems and beams
 * to lyrics, fingerings and chord symbols. The tests put together small measures with the text
 * helpers, parse them and inspect the models. Those for accidentals, stems and ties fold a whole
 * score into one string with describeNotes, so that one table row holds both input and outcome.
 * Others follow the pointers between notes, chords, measures and systems to see that related
 * models refer to one another.
 */
#include "notation/musicxml/ScoreText.h"

#include <gmock/gmock.h>

namespace velmora::notation {
namespace {

using namespace musicxml;
using namespace testing;

const std::string TIE_START = notations("<tied type='start'/>");
const std::string TIE_STOP = notations("<tied type='stop'/>");
const std::string VOICE_2 = tag("voice", 2);

/// One word for each note, joined by blanks.
std::string describeNotes(const ScoreModel& score, auto describe)
{
    // A blank is added once the text holds something. The words "?", "", "[" and "]" give "?  [
    // ]", with two blanks around the empty one, while empty words at the start leave no trace.
    std::string text;
    for (const NoteModel* note : notesOf(score))
        text.append(text.empty() ? "" : " ").append(describe(*note));
    return text;
}

TEST(NotationMarks, PrintsTheAccidentalsThatAReaderNeeds)
{
    // The rest is drawn at the height of F4 but has no pitch, so the F#4 after it, in a key with F
    // sharp, must still need no sign.
    const std::string placedRest = "<note><rest><display-step>F</display-step><display-octave>4</display-octave></"
                                   "rest><duration>4</duration></note>";
    // In a key of one sharp, F4 needs a natural, its repeat nothing and a following F#4 a sharp.
    // F#4 is marked afresh in each measure, and an F4 in the measure after it gets a natural once.
    // A sharp on F#5 calls for a natural on F4 an octave lower, yet does not spare F#4 its own
    // sharp. The other staff is not affected. A sign written in the document is taken over and
    // changes what the next note needs.
    const struct {
        int fifths;
        std::vector<std::string> measures;
        const char* printed;
    } CASES[] = {
        {1, {note("F4") + note("F4") + note("F#4")}, "natural - sharp"},
        {-2, {note("Bb4") + note("Eb4") + note("Ab4")}, "- - flat"},
        {0, {note("F#4"), note("F4"), note("F4")}, "sharp natural -"},
        {0, {note("F#4"), note("F#4")}, "sharp sharp"},
        {0, {note("F#5") + note("F4")}, "sharp natural"},
        {0, {note("F#5") + note("F#4") + note("F#4")}, "sharp sharp -"},
        {0, {note("F#4") + note("F4", 4, LOWER_STAFF)}, "sharp -"},
        {0, {note("F#4", 4, tag("accidental", "natural")) + note("F#4")}, "natural sharp"},
        {1, {placedRest + note("F#4")}, "- -"},
        // In order of time, whatever the order of the voices in the document.
        {0,
         {note("C5", 8) + note("F4", 8) + backup(16) + note("F#4", 8, VOICE_2) + rest(8, VOICE_2)},
         "- sharp natural -"},
        {0,
         {rest(8) + note("F#4", 8) + backup(16) + note("F4", 12, VOICE_2) + note("F4", 4, VOICE_2)},
         "- - sharp natural"},
        {0,
         {note("C5", 8) + note("F4", 8) + backup(16) + rest(4, VOICE_2) +
          note("F#4", 4, VOICE_2 + tag("accidental", "sharp")) + rest(8, VOICE_2)},
         "- - sharp natural -"},
    };
    for (const auto& [fifths, contents, printed] : CASES)
        EXPECT_EQ(
            describeNotes(*readScore(solo(contents, key(fifths) + GRAND_STAFF)),
                          [](const NoteModel& note) { return note.accidental ? textOf(*note.accidental->type) : "-"; }),
            printed);
}

TEST(NotationMarks, TurnsStemsAwayFromTheOutermostNotes)
{
    // The extra text goes to the first note alone, which lets a row state its stem or move just
    // that note to the other staff.
    const auto pair = [](Text first, Text second, Text more = {}) {
        return note(first, 2, beam("begin") + more) + note(second, 2, beam("end"));
    };
    // The note farthest from the middle line, B4 on the upper staff, decides. F5 is 4 steps away
    // and G4 only 2, so that pair turns down; E4 and D5 are the mirror image and turn up; F4 and
    // E5 are 3 steps away each, and the draw goes down. A beamed pair across the staves turns
    // inwards, up from the lower staff and down from the upper.
    const std::pair<std::string, const char*> CASES[] = {
        {pair("G4", "F5"), "down down"},
        {pair("E4", "D5"), "up up"},
        {pair("F4", "E5"), "down down"},
        {pair("G4", "F5", tag("stem", "up")), "down+stem down"},
        {pair("C3", "C4", tag("staff", 2)), "up down"},
        {note("G4") + note("C5", 4, CHORD) + note("B4"), "up+stem up+stem down+stem"},
        {note("C4", 16) + rest(), "up down"},
        {note("C4", 4, tag("stem", "none")), "up+stem"},
        {note("C4", 1, beam("forward hook", 2)), "up+stem"},
    };
    for (const auto& [content, stems] : CASES)
        EXPECT_EQ(describeNotes(*readScore(solo({content}, GRAND_STAFF)),
                                [](const NoteModel& note) {
                                    // The direction is dereferenced for each note, so rests and
                                    // whole notes need one too, although they show no stem. A
                                    // beamed note gets a stem of its own here when the document
                                    // states one.
                                    return std::string(textOf(*note.chord->stemDirection)) +
                                           (note.chord->stem ? "+stem" : "");
                                }),
                  stems)
            << content;
}

TEST(NotationMarks, KeepsBeamGroupsWithinTheirMeasure)
{
    const auto score = readScore(
        solo({note("C4", 1, beam("begin") + beam("begin", 2)) + note("D4", 1, beam("continue") + beam("end", 2)) +
                  note("E4", 1, CHORD + beam("continue")) + note("F4", 2, beam("continue")),
              note("G4", 1, beam("continue") + beam("begin", 2)) + note("A4", 1, beam("end") + beam("end", 2))}));
    ASSERT_THAT(score->measures()[0]->beamGroups, SizeIs(1));
    const BeamGroupModel& group = *score->measures()[0]->beamGroups[0];
    EXPECT_EQ(group.numBeamLevels(), 2);
    EXPECT_THAT(group.parentBeam()->chords, SizeIs(5));
    // The second level begins on C4 and ends on D4. The E4 is part of D4's chord and adds none.
    EXPECT_THAT(group.beams[1]->chords, SizeIs(2));
    // The continue and end marks of this measure have no begin before them in it, so they form no
    // group and the last chord points to none.
    EXPECT_THAT(score->measures()[1]->beamGroups, IsEmpty());
    EXPECT_EQ(notesOf(*score).back()->chord->beamGroup, nullptr);
}

TEST(NotationMarks, ClosesNestedTupletsAfterTheirLastChord)
{
    // The inner tuplet starts one chord later, and both stop on the same note, which must be
    // counted in before either closes: 3 chords in the outer and 2 in the inner. The C5 of voice 2
    // and the C4 after the stops belong to neither.
    const auto score = readScore(
        solo({note("C4", 2, notations("<tuplet type='start' bracket='yes'/>")) +
              note("C4", 1, notations("<tuplet type='start' number='2'/>")) + note("C5", 4, tag("voice", 2)) +
              note("C4", 1, notations("<tuplet type='stop' number='2'/><tuplet type='stop'/>")) + note("C4")}));
    const auto& tuplets = score->measures()[0]->tuplets;
    ASSERT_THAT(tuplets, SizeIs(2));
    EXPECT_TRUE(tuplets[0]->showBracket);
    EXPECT_THAT(tuplets[0]->chords, SizeIs(3));
    EXPECT_THAT(tuplets[1]->chords, SizeIs(2));
}

TEST(NotationMarks, JoinsTiesAcrossVoicesAndGraceSlursButNotToOnesLeftHanging)
{
    const std::string SECOND_VOICE = "<voice>2</voice>";
    const std::string slurStart = notations("<slur type='start'/>");
    const std::string slurStop = notations("<slur type='stop'/>");
    // In the second row one tie runs from the first C4 to the third and passes the middle one. In
    // the third row the D4 cuts off the first start, which stays open. A stop in voice 2 at
    // division 8 closes a tie from a note of voice 1 that ends there, but a stop at 0 cannot close
    // a tie that starts at 8. Slurs appear only where they start on a note of duration 0.
    const std::pair<std::string, const char*> CASES[] = {
        {note("C4", 4, TIE_START) + note("C4", 4, TIE_START + TIE_STOP) + note("C4", 4, TIE_STOP), "[ ][ ]"},
        {note("C4", 4, TIE_START) + note("C4", 4, TIE_START) + note("C4", 4, TIE_STOP), "[ - ]"},
        {note("C4", 4, TIE_START) + note("D4") + note("C4", 4, TIE_START) + note("C4", 4, TIE_STOP), "?  [ ]"},
        {note("C4", 4, TIE_START) + note("D4", 4, TIE_STOP) + rest(4, TIE_START), "?  "},
        {note("C4", 8, TIE_START) + rest(8) + backup(8) + note("C4", 4, TIE_STOP + SECOND_VOICE) +
             rest(4, SECOND_VOICE),
         "[  ] "},
        {rest(8) + note("C4", 8, TIE_START) + backup(16) + note("C4", 4, TIE_STOP + SECOND_VOICE) +
             rest(12, SECOND_VOICE),
         "?"},
        {note("D4", 0, slurStart) + note("C4", 4, slurStop), "( )"},
        {note("D4", 4, slurStart) + note("C4", 4, slurStop), ""},
        {note("D4", 0, slurStart) + note("C4", 4, slurStart) + note("D4", 0, slurStart) + note("C4", 4, slurStop),
         "?  ( )"},
    };
    // A bracket tells which end of the tie the note is, and "-" marks a note in between. The end
    // point is tested first because a tie left open has none to read.
    const auto ends = [](const NoteModel& note) {
        std::string signs;
        for (const TieModel* tie : note.ties) {
            const char* brackets = tie->isSlur ? "()" : "[]";
            if (!tie->endPoint)
                signs += '?';
            else
                signs += tie->startPoint.anchorNote == &note  ? brackets[0]
                         : tie->endPoint->anchorNote == &note ? brackets[1]
                                                              : '-';
        }
        return signs;
    };
    for (const auto& [content, signs] : CASES)
        EXPECT_EQ(describeNotes(*readScore(solo({content})), ends), signs) << content;
}

TEST(NotationMarks, ListsWhatCrossesALineBreakInBothSystems)
{
    const auto lyric = [](Text syllabic, Text more = {}) { return tag("lyric", tag("syllabic", syllabic) + more); };
    const auto score = readScore(solo(
        {direction("<wedge type='diminuendo' spread='15'/>") + note("C4", 4, lyric("begin")) +
             note("C4", 4, TIE_START + lyric("end", "<extend/>")),
         NEW_SYSTEM + note("C4", 4, TIE_STOP) + direction("<wedge type='stop'/>") + note("C4", 4, lyric("single"))}));
    const SystemModel& first = *score->systems[0];
    const SystemModel& second = *score->systems[1];
    // Eq compares whole lists, so both systems must hold the same entries and not one half each.
    EXPECT_THAT(first.ties, AllOf(SizeIs(1), Eq(second.ties)));
    // A wrong size ends the test here, before the elements below are read.
    ASSERT_THAT(first.wedges, AllOf(SizeIs(1), Eq(second.wedges)));
    ASSERT_THAT(first.lyricExtensions, AllOf(SizeIs(1), Eq(second.lyricExtensions)));
    // Lengths are scaled by 0.625, and 15 * 0.625 = 9.375.
    EXPECT_EQ(first.wedges[0]->spread, 9.375);
    // The stop follows one note of 4 divisions, counted from the start of the second measure and
    // not of the score.
    EXPECT_EQ(first.wedges[0]->endPoint->divisionIndex, 4);
    EXPECT_THAT(first.lyricExtensions[0]->word->syllables, SizeIs(2));
    // The line from the word's last syllable runs on to the chord of the next lyric, past the
    // first note of the second system.
    EXPECT_EQ(first.lyricExtensions[0]->extendTo->chord, notesOf(*score).back()->chord);
}

TEST(NotationMarks, EndsWhatAStrayStartOrStopLeavesOpenAndNamesItsMeasure)
{
    const auto lyric = [](Text syllabic, Text text) {
        return tag("lyric", tag("syllabic", syllabic) + tag("text", text));
    };
    const auto wedge = [](Text type) { return direction("<wedge type='" + type + "'/>"); };
    const auto tuplet = [](Text type) { return notations("<tuplet type='" + type + "'/>"); };
    // The first measure has a lyric end without a begin and then two begins in a row, the second a
    // hairpin that starts inside another, and the third two tuplet starts without numbers to tell
    // them apart.
    const auto score =
        readScore(solo({note("C4", 4, lyric("end", "lost")) + note("C4", 4, lyric("begin", "Ro")) +
                            note("C4", 4, lyric("begin", "Hei")) + note("C4", 4, lyric("end", "de")),
                        wedge("crescendo") + note("C4", 8) + wedge("diminuendo") + note("C4", 8) + wedge("stop"),
                        note("C4", 2, tuplet("start")) + note("C4", 2, tuplet("start")) + note("C4", 2) +
                            note("C4", 2, tuplet("stop")) + note("C4", 8)}));

    // Lists a word once, at its first syllable. A syllable that belongs to no word has no list to
    // read and stands alone with its own text.
    const auto words = [&] {
        std::vector<std::vector<std::string>> all;
        for (const NoteModel* note : notesOf(*score))
            for (const LyricModel* syllable : note->chord->lyrics)
                if (!syllable->word || syllable->word->syllables.front() == syllable)
                    all.push_back(syllable->word ? each(syllable->word->syllables, &LyricModel::text)
                                                 : std::vector{syllable->text});
        return all;
    };
    EXPECT_THAT(words(), ElementsAre(ElementsAre("lost"), ElementsAre("Ro"), ElementsAre("Hei", "de")));

    const auto& wedges = score->systems[0]->wedges;
    ASSERT_THAT(wedges, SizeIs(2));
    // The diminuendo starts at 8 and closes the crescendo there, and the stop at 16 closes the
    // diminuendo.
    EXPECT_THAT(each(wedges, [](const WedgeModel* wedge) { return wedge->endPoint->divisionIndex; }),
                ElementsAre(8, 16));

    const auto& tuplets = score->measures()[2]->tuplets;
    ASSERT_THAT(tuplets, SizeIs(2));
    // The second start closes the first tuplet after 1 chord, and the stop goes to the second,
    // which holds the 3 chords from its start on.
    EXPECT_THAT(tuplets[0]->chords, SizeIs(1));
    EXPECT_THAT(tuplets[1]->chords, SizeIs(3));

    // Warnings come in the order of the document and count measures from 1, so measures()[2] is
    // Measure 3. The word that "Ro" leaves open is reported through the begin that follows it.
    EXPECT_THAT(score->warnings, ElementsAre(StartsWith("Measure 1 of part P1: a lyric ends a word that never began"),
                                             StartsWith("Measure 1 of part P1: a lyric begins a word while another"),
                                             StartsWith("Measure 2 of part P1: a hairpin starts while another"),
                                             StartsWith("Measure 3 of part P1: a tuplet starts while another")));
}

TEST(NotationMarks, HandsOutFingeringsAndRereadsOneDocumentWithOtherLabels)
{
    const std::string fingerings =
        notations(tag("technical", "<fingering default-y='10'>1</fingering><fingering default-y='20'>3</fingering>"
                                   "<fingering default-y='30'>5</fingering>"));
    // Parsed once and read three times below, so reading must leave the document unchanged for the
    // later label sets to come out right.
    const auto document = XmlDocument::parse(solo({note("Bb3", 4, fingerings) + note("D4", 4, CHORD), rest()}));
    const auto labels = [&](const MusicXMLParser& parser) {
        const auto score = parser.parse(document);
        std::vector<std::pair<std::string, double>> all;
        // The second measure holds just a rest without marks, and adds nothing to the list.
        for (const MeasureSliceModel* measure : score->measures())
            for (const FingeringModel* mark : measure->chordSlices[0]->chords[0]->marksOrNone().technical.fingerings)
                all.emplace_back(mark->text, mark->printStyle.position.defaultY);
        return all;
    };
    // Names are handed out from the lowest note up: B♭, then D, and the third mark finds no note
    // left and stays blank. A default-y of 10 is scaled and changes its sign: -10 * 0.625 = -6.25.
    EXPECT_THAT(labels({.fingeringsAsNoteNames = true}),
                ElementsAre(Pair("B♭", -6.25), Pair("D", -12.5), Pair("", -18.75)));
    // Hiding the names blanks the texts but keeps all three marks.
    EXPECT_THAT(labels({.hideNotesNames = true}), ElementsAre(Key(""), Key(""), Key("")));
    // Without options the numbers stay, the last one of the document first.
    EXPECT_THAT(labels({}), ElementsAre(Key("5"), Key("3"), Key("1")));
}

TEST(NotationMarks, CollectsTheMarksOfEveryNoteOnItsChord)
{
    const auto score =
        readScore(solo({note("C4", 4,
                             notations("<articulations><staccato/><caesura/></articulations><technical><pull-off "
                                       "type='start'/></technical>")) +
                        note("E4", 4,
                             CHORD + notations("<articulations><strong-accent type='down' "
                                               "color='#80FF0000'/></articulations><fermata type='inverted'/>")) +
                        note("D4", 4, notations("<technical><pull-off type='stop'/></technical>"))}));
    const auto notes = notesOf(*score);
    // Read through the C4, although the accent and the fermata are written on the E4, since both
    // notes share one chord.
    const ChordMarksModel& marks = notes[0]->chord->marksOrNone();
    // The caesura written beside the staccato is not listed as an articulation.
    ASSERT_THAT(marks.articulations,
                ElementsAre(VariantWith<StaccatoModel>(_),
                            VariantWith<StrongAccentModel>(Field(&StrongAccentModel::direction, DirectionType::DOWN))));
    // The first byte of #80FF0000 is the opacity, 0x80 or 128 of 255, and the remaining FF0000 is
    // the colour.
    EXPECT_THAT(modelOf(marks.articulations[1]).printStyle.color, FieldsAre(0xFF0000, 128 / 255.0));
    EXPECT_EQ(marks.fermata->direction, DirectionType::DOWN);
    // The chord and the system must list the same pull-off, which is stored once although two
    // notes mention it.
    ASSERT_THAT(marks.technical.pullOffs, AllOf(SizeIs(1), Eq(score->systems[0]->hammerPulls)));
    EXPECT_EQ(marks.technical.pullOffs[0]->endNote, notes[2]);
    // Ending a pull-off marks the note that it ends on in no way.
    EXPECT_EQ(notes[2]->chord->marks, nullptr);
}

TEST(NotationMarks, PlacesDirectionsByOffsetAndPart)
{
    const std::string marks = note("C4", 2) +
                              direction("<dynamics><p/><other-dynamics/></dynamics>", tag("offset", 1)) +
                              direction("<words/><words>dolce</words>", tag("offset", -9));
    const auto score =
        readScore(scoreText({measures({attributes(GRAND_STAFF)}), measures({attributes("", 2) + marks})}));
    const auto& directions = score->measures()[0]->boundlessDirections;
    // Four marks are written, but the empty other-dynamics and the empty words yield nothing.
    ASSERT_THAT(directions, SizeIs(2));
    // The note of 2 and the offset of 1 put the mark at 3 in its part's divisions, which the score
    // counts twice as finely: 3 * 2 = 6.
    EXPECT_EQ(std::get<DynamicModel>(directions[0]).divisionIndex, 6);
    // The grand staff of the first part takes the indexes 0 and 1.
    EXPECT_EQ(std::get<DynamicModel>(directions[0]).staffIndex, 2);
    // An offset of -9 from 2 would fall before the measure, so the position stops at 0.
    EXPECT_EQ(std::get<WordsModel>(directions[1]).divisionIndex, 0);
}

TEST(NotationMarks, SpellsChordSymbols)
{
    const auto raised = [](Text text) { return "<span baselineShift='3' fontSize='11'>" + text + "</span>"; };
    const auto degree = [](int alter, Text type) {
        return tag("degree", tag("degree-value", 9) + tag("degree-alter", alter) + tag("degree-type", type));
    };
    const std::string c = tag("root", tag("root-step", "C"));
    // Text given with a kind wins over the kind's name, and a leading m stays on the baseline: m7
    // gives Cm with a raised 7. Degrees come after the bass, in square brackets where asked for
    // and in round ones otherwise; the degree of type alter adds nothing to its label. Labels are
    // rich text, so a function or kind taken from the document must be escaped, or its "<br/>"
    // would act as markup.
    const std::pair<std::string, std::string> CASES[] = {
        {c + "<kind>minor-seventh</kind>", "C" + raised("min7")},
        {c + "<kind text='m7'>minor-seventh</kind>", "Cm" + raised("7")},
        {c + "<kind text='7sus4'>dominant</kind>", "C" + raised("7(sus4)")},
        {c + "<kind use-symbols='yes' text='x'>other</kind>", "C" + raised("△")},
        {"<root><root-step>F</root-step><root-alter location='left'>1</root-alter></root>", "♯F"},
        {c +
             "<kind "
             "bracket-degrees='yes'>dominant</kind><bass><bass-step>E</bass-step><bass-alter>-1</bass-alter></bass>" +
             degree(-1, "add"),
         "C" + raised("7") + "/E♭" + raised("[♭9]")},
        {c + degree(0, "add") + degree(1, "alter"), "C" + raised("(add9)")},
        {"<function>&lt;br/&gt;</function><kind text='&amp;'>minor</kind>", "&lt;br/&gt;" + raised("&amp;")},
    };
    // at(0) throws when a harmony yields no label, so a lost one fails the test instead of reading
    // past the end.
    for (const auto& [harmony, label] : CASES)
        EXPECT_EQ(readScore(solo({tag("harmony", harmony)}))->measures()[0]->harmonies.at(0).label, label);
}

} // namespace
} // namespace velmora::notation
