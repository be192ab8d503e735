/*
 * Tests the plain arithmetic and containers under the playback plug-ins, with no score or clock:
 * an ordered map, the numbering and spelling of pitches, and the test for compound meters. Each
 * test stands alone and shares no state with the others.
 */
#include "notation/playback/MeterUtil.h"
#include "notation/playback/MidiUtil.h"
#include "notation/playback/TreeMap.h"

#include <gmock/gmock.h>

namespace velmora::notation {
namespace {

using namespace testing;

TEST(TreeMap, AnswersNeighboursAndRangesInKeyOrder)
{
    TreeMap<int, char> map;
    for (const int key : {10, 2, 33, 7})
        map.put(key, 'a');
    map.remove(7);
    map.remove(8);
    EXPECT_THAT(map.keys(), ElementsAre(2, 10, 33));
    EXPECT_EQ(map.nextKey(2), 10);
    // The key 5 is not in the map, so nextKey and headMap give nothing for it, although hasNext
    // still finds 10 above it.
    EXPECT_FALSE(map.nextKey(33) || map.nextKey(5) || map.previousKey(2) || map.hasNext(33));
    EXPECT_TRUE(map.hasNext(5));
    EXPECT_THAT(map.headMap(10)->keys(), ElementsAre(2));
    EXPECT_THAT(map.tailMap(10, true)->keys(), ElementsAre(10, 33));
    EXPECT_THAT(map.subMap(2, 33, false, true)->keys(), ElementsAre(10, 33));
    // A range from a key to itself is empty even with both ends included.
    EXPECT_TRUE(map.subMap(10, 10, true, true)->isEmpty());
    EXPECT_FALSE(map.headMap(5));

    map.put(2, 'b');
    // Putting key 2 again changes its value and makes it appear twice here, so three distinct keys
    // give four values.
    EXPECT_THAT(map.values(), ElementsAre('b', 'b', 'a', 'a'));
    EXPECT_EQ(map.pop()->key, 33);
    map.clear();
    EXPECT_FALSE(map.pop() || map.shift() || map.lastKey());
}

TEST(TreeMap, OnlyACloneKeepsACustomOrder)
{
    TreeMap<int, char> other;
    other.put(1, 'a');
    other.put(2, 'b');
    auto map = TreeMap<int, char, std::function<bool(int, int)>>(std::greater()).clone(other);
    // The clone takes its entries from the argument and its order from the map it is called on.
    EXPECT_THAT(map.keys(), ElementsAre(2, 1));
    EXPECT_THAT(map.descendingMap().keys(), ElementsAre(1, 2));
    map.setSortCompareFunction(std::less());
    EXPECT_THAT(map.descendingKeys(), ElementsAre(2, 1));
}

TEST(MidiUtil, NumbersPitchesAcrossTheOctaveLine)
{
    using enum PitchStepType;
    const TransposeModel octaveDown{.octaveChange = -1};
    EXPECT_EQ(MidiUtil::getMIDIPitchValue({0, A, 0}), 21);
    EXPECT_EQ(MidiUtil::getMIDIPitchValue({-1, C, 4}), 59);
    // B4 is 71, the sharp makes it 72 and the transposition takes off 12.
    EXPECT_EQ(MidiUtil::getMIDIPitchValue({1, B, 4}, &octaveDown), 60);
    EXPECT_EQ(MidiUtil::getStepFromMIDIPitch(61, -1), D_FLAT);
    EXPECT_EQ(MidiUtil::getStepAndOctaveFromMIDIPitch(61), "C#4");
}

TEST(MidiUtil, WritesAPlayedNoteInItsKey)
{
    using enum AccidentalType;
    using enum ModeType;
    const struct {
        ModeType mode;
        int fifths;
        // The first number is the unaltered step and the third the sounding pitch. In D major 61
        // is written on 60 with no accidental, since the key already sharpens C; in C major it is
        // 62 with a flat.
        LayoutPitch written;
    } CASES[] = {
        {MAJOR, 0, {62, FLAT, 61}},         {MAJOR, 0, {65, SHARP, 66}},     {MAJOR, 2, {60, NATURAL, 60}},
        {MAJOR, 2, {60, {}, 61, SHARP}},    {MAJOR, 7, {59, {}, 60, SHARP}}, {MAJOR, -6, {72, {}, 71, FLAT}},
        {MINOR, 0, {67, SHARP, 68, SHARP}}, {MINOR, 0, {60, SHARP, 61}},     {MINOR, -3, {71, NATURAL, 71}},
        {MINOR, 5, {65, DOUBLE_SHARP, 67}}, {DORIAN, 0, {62, FLAT, 61}},     {MAJOR, -11, {65, {}, 64, FLAT}},
        {MINOR, 7, {67, DOUBLE_SHARP, 69}}, {MINOR, 9, {69, NATURAL, 69}},
    };
    for (const auto& [mode, fifths, written] : CASES)
        EXPECT_EQ(MidiUtil::getLayoutPitch(written.midiVal, {.fifths = fifths, .mode = mode}), written)
            << fifths << ' ' << written.midiVal;
}

static_assert(MeterUtil::getIsCompound(3, 8) && MeterUtil::getIsCompound(7, 4) && !MeterUtil::getIsCompound(3, 4));

} // namespace
} // namespace velmora::notation
