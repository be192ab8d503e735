/*
 * Checks lookups on parsed scores, staff-line arithmetic and the arena that owns nodes. The score
 * tests build a short MusicXML text from helpers, parse it and query the model. There notesOf
 * lists rests and hidden notes too, and the tests pick notes by their index in it. The key
 * signature test calls the arithmetic directly, and the arena test uses a node type that logs its
 * own destruction.
 */
#include "notation/model/NodeArena.h"
#include "notation/model/PitchUtil.h"
#include "notation/musicxml/ScoreText.h"

#include <gmock/gmock.h>

namespace velmora::notation {
namespace {

using namespace musicxml;
using namespace testing;

TEST(ScoreModel, SearchesBackForAPlayableChordOverRestsHiddenNotesOtherStavesAndSystems)
{
    const std::string hidden =
        "<note print-object='no'><pitch><step>D</step><octave>4</octave></pitch><duration>4</duration></note>";
    const auto score = readScore(solo(
        {note("C4") + rest(), NEW_SYSTEM + hidden + note("C3", 4, LOWER_STAFF), note("E4") + rest()}, GRAND_STAFF));
    // The indexes are 0 for C4, 1 for its rest, 2 for the hidden D4, 3 for C3 on the lower staff,
    // 4 for E4 and 5 for the last rest.
    const auto notes = notesOf(*score);
    const StaffModel& upper = *score->getStaffByIndex(0);
    EXPECT_EQ(score->getLastPlayableChordByStaff(upper), notes[4]->chord);
    EXPECT_EQ(notes[4]->chord->getPreviousPlayableChordByStaff(upper), notes[0]->chord);
    EXPECT_EQ(notes[0]->chord->getPreviousPlayableChordByStaff(upper), nullptr);
    // The lower staff has its only note, C3, in the second system, so the first system has none to
    // find.
    EXPECT_EQ(score->systems[0]->getFirstChordByStaff(*score->getStaffByIndex(1)), nullptr);
}

TEST(ScoreModel, CountsTheVoicesThatLastThroughADivision)
{
    const auto score =
        readScore(solo({note("C5", 8) + backup(8) + note("E4", 4, tag("voice", 2)) + note("G4", 0, tag("voice", 3))}));
    const MeasureSliceModel& measure = *score->measures().front();
    // Voices count from 0. At division 4 the E4 of voice 2 has just ended and the G4 has no
    // length, so the C5 alone remains; at 8 that has ended too.
    EXPECT_THAT(measure.getVoicesOnDivision(0, *score->staves()[0]), ElementsAre(0, 1));
    EXPECT_THAT(measure.getVoicesOnDivision(4, *score->staves()[0]), ElementsAre(0));
    EXPECT_THAT(measure.getVoicesOnDivision(8, *score->staves()[0]), IsEmpty());
}

TEST(ScoreModel, PlacesNotesByTheirClef)
{
    const struct {
        std::string clef, pitch;
        double line;
        int legers;
    } CASES[] = {
        {"<sign>G</sign>", "C4", 0, 1},
        {"<sign>G</sign>", "D4", 0.5, 0},
        {"<sign>G</sign>", "B3", -0.5, 1},
        {"<sign>G</sign>", "C6", 7, 2},
        {"<sign>F</sign>", "C4", 6, 1},
        {"<sign>C</sign><line>4</line>", "D3", 1, 0},
        {"<sign>G</sign><clef-octave-change>-1</clef-octave-change>", "C3", 0, 1},
        {"<sign>percussion</sign>", "C5", 3.5, 0},
    };
    for (const auto& [clef, pitch, line, legers] : CASES) {
        const auto score = readScore(solo({note(pitch)}, tag("clef", clef)));
        EXPECT_EQ(notesOf(*score)[0]->line(), line) << clef << pitch;
        EXPECT_EQ(notesOf(*score)[0]->legerCount(), legers) << clef << pitch;
    }
}

TEST(PitchUtil, PlacesKeySignatures)
{
    // A side of 1 asks for sharps and -1 for flats, which pass true whatever the clef.
    const auto lines = [](ClefSymbolType sign, int clefLine, int side) {
        const double lineOfC = PitchUtil::getClefLineKeyC(sign, clefLine);
        std::vector<double> all;
        for (int count = 1; count <= 7; ++count)
            all.push_back(PitchUtil::getLineFromFifthsIndex(
                side * count, lineOfC, side < 0 || PitchUtil::getKeySignatureSharpsDescend(lineOfC)));
        return all;
    };
    // Sharps here fall by 1.5 lines or rise by 2. From 4 the fifth one falls again to 2.5, as a
    // rise to 6 would leave the staff.
    EXPECT_THAT(lines(ClefSymbolType::G, 2, 1), ElementsAre(5, 3.5, 5.5, 4, 2.5, 4.5, 3));
    EXPECT_THAT(lines(ClefSymbolType::F, 4, -1), ElementsAre(2, 3.5, 1.5, 3, 1, 2.5, 0.5));
    EXPECT_THAT(lines(ClefSymbolType::C, 4, 1), ElementsAre(2, 4, 2.5, 4.5, 3, 5, 3.5));
}

TEST(PitchUtil, ComparesLettersAndOctavesOnly)
{
    const auto score = readScore(solo({note("B4") + note("C5") + note("C#5") + rest()}));
    const auto notes = notesOf(*score);
    EXPECT_TRUE(PitchUtil::isNoteHigherPitch(*notes[1], *notes[0]));
    // C5 and C#5 share letter and octave, so the sharp does not make a note higher. A rest has no
    // pitch to compare and gives false.
    EXPECT_FALSE(PitchUtil::isNoteHigherPitch(*notes[2], *notes[1]));
    EXPECT_FALSE(PitchUtil::isNoteHigherPitch(*notes[2], *notes[3]));
}

TEST(ScoreModel, ItsArenaDestroysLastToFirstAndNeverANodeThatFailedToBeMade)
{
    // Must outlive the arena, whose nodes write to it when the inner block ends.
    std::vector<int> destroyed;
    struct Node {
        Node(std::vector<int>& log, int id, bool fail) : log(log), id(id)
        {
            if (fail)
                throw std::runtime_error("not made");
        }
        ~Node() { log.push_back(id); }
        std::vector<int>& log;
        int id;
    };
    {
        NodeArena arena;
        arena.make<Node>(destroyed, 1, false);
        // An object whose constructor throws never came to life, so its destructor must not run
        // and 2 stays out of the log.
        EXPECT_THROW(arena.make<Node>(destroyed, 2, true), std::runtime_error);
        arena.make<Node>(destroyed, 3, false);
    }
    EXPECT_THAT(destroyed, ElementsAre(3, 1));
}

} // namespace
} // namespace velmora::notation
