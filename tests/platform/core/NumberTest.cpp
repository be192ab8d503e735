/*
 * Checks the conversions between numbers and text against tables of inputs and results.
 */
#include "platform/core/Number.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(Number, ReadsOnlyTextThatIsWhollyNumeric)
{
    // Blank text reads as 0, but one stray character, such as the comma in 1,5, turns the whole
    // text into NaN. Numbers too large become Infinity.
    const std::pair<const char*, double> cases[] = {
        {"", 0},      {" \n", 0},   {" 12.5 ", 12.5}, {"-.5", -0.5},       {"+3.", 3},    {"1e3", 1000},
        {"0x1F", 31}, {"1,5", NaN}, {"12px", NaN},    {"1e999", Infinity}, {"1e-999", 0}, {"-Infinity", -Infinity},
        {"inf", NaN}, {"--1", NaN}, {"+-1", NaN},     {"-", NaN},          {".", NaN},    {"0x", NaN}};
    for (const auto& [text, expected] : cases)
        EXPECT_THAT(toNumber(text), testing::NanSensitiveDoubleEq(expected)) << text;
}

TEST(Number, CutsAndWrapsToWholeNumbers)
{
    // The fraction is cut towards zero and the rest wraps at 2^32, so 2^32 + 5 gives 5 and 2^31
    // turns negative. NaN and infinities give 0.
    const std::pair<double, int> cases[] = {{2.9, 2},        {-2.9, -2},          {NaN, 0},  {-Infinity, 0},
                                            {0x1p32 + 5, 5}, {0x1p31, INT32_MIN}, {1e300, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(toInt(value), expected) << value;
    EXPECT_EQ(toUint(-1.0), UINT32_MAX);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // This is the largest double below 0.5. Adding 0.5 and rounding down would give 1, because the
    // sum itself rounds up.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Number, WritesTheShortestText)
{
    const std::pair<double, const char*> cases[] = {
        {3, "3"},        {-0.0, "0"},    {0.1, "0.1"}, {1e20, "100000000000000000000"},
        {1e21, "1e+21"}, {1e-7, "1e-7"}, {NaN, "NaN"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(numberText(value), expected);
    EXPECT_EQ(base36Text(1'700'000'000'000), "loyw3v28");
}

} // namespace
} // namespace velmora
