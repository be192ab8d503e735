/*
 * Tests how places in a score turn into times and back. Unadjusted time gives each beat 600 ms
 * whatever the tempo; adjusted time follows the tempo mark or the sync points, and the tempo
 * factor as well. The conversions need only a score that is set, so rendering is left to the test
 * that compares them with the player's cursor map.
 */
#include "notation/playback/PlaybackTest.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace velmora::notation {
namespace {

using namespace musicxml;
using namespace testing;

using TempoMap = PlaybackTest;

TEST_F(TempoMap, TheFirstTempoMarkGovernsTheWholeScore)
{
    EXPECT_FALSE(tempo.getTempoPointAtAdjustedTime(0));
    EXPECT_THAT([&] { tempo.getAdjustedTimeFromUnadjusted(0); },
                ThrowsMessage<std::runtime_error>(StartsWith("TempoPoints have not been set yet!")));

    engravo.setScore(read(solo(quarters(2))));
    EXPECT_EQ(tempo.getAdjustedTimeFromDivision({2, 0}), 2400);

    engravo.setScore(read(solo({rest(16), "<sound tempo='90'/>", "<sound tempo='200'/>"})));
    // The mark in measure 2 holds from the start of the score and the later one is ignored. Four
    // beats at 90 take 2666.67 ms, cut to 2666, while unadjusted time stays at 4 * 600.
    EXPECT_EQ(tempo.getUnadjustedTimeFromDivision({2, 0}), 2400);
    EXPECT_EQ(tempo.getAdjustedTimeFromDivision({2, 0}), 2666);
    EXPECT_EQ(tempo.getUnadjustedTimeFromAdjusted(-500), 0);
    tempo.tempoFactor = 0.5;
    EXPECT_EQ(tempo.getAdjustedTimeFromDivision({2, 0}), 5333);
    // The beat of the count-in is 60000 / 90 = 666 ms, so the tempo factor of 0.5 does not stretch
    // it.
    EXPECT_EQ(countIn.countInBeatMilliseconds(), 666);
    EXPECT_THROW(tempo.getAdjustedTimeFromDivision({9, 0}), EngravoAddonError);
}

TEST_F(TempoMap, CountsTheScoresQuartersInBeatsOfItsTimeSignature)
{
    // A cut-time Largo at 50 quarters a minute: 25 halves, so a measure lasts 4.8 s.
    const std::string largo = direction(tag("words", "Largo"), "<sound tempo='50'/>");
    engravo.setScore(read(solo({largo + rest(16), rest(16)}, TREBLE + meter(2, 2))));
    EXPECT_THAT(tempo.getTempoPointAtAdjustedTime(0), Optional(Field(&TempoPoint::tempo, 25)));
    EXPECT_EQ(tempo.getAdjustedTimeFromDivision({2, 0}), 4800);

    // Sixty quarters make 120 eighths, so a 6/8 measure lasts 3 s.
    engravo.setScore(read(solo({"<sound tempo='60'/>" + rest(12), rest(12)}, TREBLE + meter(6, 8))));
    EXPECT_EQ(tempo.getAdjustedTimeFromDivision({2, 0}), 3000);
    // Six eighths at 600 ms each, whatever the tempo mark says.
    EXPECT_EQ(tempo.getUnadjustedTimeFromDivision({2, 0}), 3600);
}

TEST_F(TempoMap, ThePianoPiecesPlayAtTheTempoTheyMark)
{
    const char* folder = std::getenv("VELMORA_SCORES");
    if (!folder || !*folder)
        GTEST_SKIP() << "VELMORA_SCORES names no scores";
    // The length of the second measure at the tempo each piece gives; the horseman gives none.
    const std::pair<const char*, int> pieces[] = {{"chopin-prelude-28-4", 4800},
                                                  {"joplin-entertainer", 2000},
                                                  {"minuet-in-g", 1429},
                                                  {"schumann-wild-horseman", 3600}};
    for (const auto& [name, millis] : pieces) {
        const auto file = std::filesystem::path(folder) / "piano" / (std::string(name) + ".musicxml");
        if (!std::filesystem::exists(file))
            continue;
        engravo.setScore(read(contentsOf(file)));
        // The ids are read from the score, since a measure's place in the list need not match its
        // number.
        const double second = engravo.score()->measures().at(1)->id;
        const double third = engravo.score()->measures().at(2)->id;
        EXPECT_EQ(tempo.getAdjustedTimeFromDivision({third, 0}) - tempo.getAdjustedTimeFromDivision({second, 0}),
                  millis)
            << name;
    }
}

TEST_F(TempoMap, SyncPointsSetTheTempoOfEachSpanAndMustMoveForward)
{
    engravo.setScore(read(solo(quarters(4))));
    // The third point repeats the time of the second and the fourth goes back, so both are
    // dropped. Eight beats in 8000 ms make 60 a minute, and the next eight in 3500 ms make 137.14.
    // The last division counts to its end, which puts the final point at 9600.
    tempo.sync({{{0, 0}, 0}, {{3, 0}, 8000}, {{3, 4}, 8000}, {{4, 0}, 7000}, {{4, 15}, 11500}});
    const auto fast = DoubleNear(137.142857, 1e-6);
    EXPECT_THAT(tempo.tempoPoints(),
                ElementsAre(FieldsAre(_, 0, 0, 60), FieldsAre(_, 8000, 4800, fast), FieldsAre(_, 11500, 9600, fast)));
    EXPECT_EQ(tempo.getAdjustedTimeFromUnadjusted(2400), 4000);
    // Division 8 is two beats into measure 3: 8000 + 2 * 437.5 = 8875.
    EXPECT_EQ(tempo.getAdjustedTimeFromDivision({3, 8}), 8875);
    // The flag asks for the end of the division, 6000 + 150.
    EXPECT_EQ(tempo.getUnadjustedTimeFromDivision({3, 8}, true), 6150);
}

TEST_F(TempoMap, TheScoreWaitsForALateFirstSyncPoint)
{
    engravo.setScore(read(solo(quarters(4))));
    tempo.sync({{{1, 0}, 5000}, {{4, 15}, 15000}});
    // Before the first sync point the score stands still at its beginning.
    EXPECT_EQ(tempo.getUnadjustedTimeFromAdjusted(4999), 0);
    EXPECT_EQ(tempo.getAdjustedTimeFromUnadjusted(0), 5000);
    tempo.tempoFactor = 0;
    // A factor of zero must still give a finite time, here that of the first point.
    EXPECT_EQ(tempo.getAdjustedTimeFromUnadjusted(100), 5000);
}

TEST_F(TempoMap, AgreesWithTheCursorAcrossAChangeOfBeatUnit)
{
    render(solo({note("C4", 16), tag("attributes", meter(6, 8)) + note("C4", 6) + note("C4", 6),
                 tag("attributes", meter(2, 2)) + note("C4", 8) + note("C4", 8)}));
    // The terms are four quarters, six eighths and one half, each beat 600 ms long.
    EXPECT_EQ(tempo.getUnadjustedTimeFromDivision({3, 8}), 2400 + 3600 + 600);
    for (const auto& [key, stop] : player.cursorPositionMap()->entries())
        if (const ChordSliceModel* at = stop.chordSlice) {
            EXPECT_EQ(tempo.getUnadjustedTimeFromDivision({at->measureSlice->id, at->startDivisionIndex}), key);
        }
}

TEST_F(TempoMap, CountsDivisionsAcrossMeasures)
{
    engravo.setScore(read(solo(quarters(8))));
    // Ten divisions are left in measure 1, sixteen fill measure 2 and two follow in measure 3.
    EXPECT_EQ(helper.getNumDivisionsBetweenPoints({1, 6}, {3, 2}), 28);
    // Measure 0 lies before the score, and a start there gives 0 and not an error; going backwards
    // throws.
    EXPECT_EQ(helper.getNumDivisionsBetweenPoints({0, 6}, {1, 2}), 0);
    EXPECT_THROW(helper.getNumDivisionsBetweenPoints({1, 6}, {1, 2}), EngravoAddonError);
}

} // namespace
} // namespace velmora::notation
