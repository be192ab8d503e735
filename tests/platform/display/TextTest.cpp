#include "platform/display/Markup.h"
#include "platform/display/TextFlow.h"
#include "platform/display/TextLine.h"

#include <QFontInfo>

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(Fonts, EveryFamilyResolvesToItsFace)
{
    registerFonts();
    registerFonts();
    for (const auto& [family, face] : {std::pair{SANS_FAMILY, "Inter"},
                                       {NOTATION_SANS_FAMILY, "Inter"},
                                       {SERIF_FAMILY, "FreeSerif"},
                                       {MUSIC_FAMILY, "Bravura"}})
        EXPECT_EQ(QFontInfo(QFont(family)).family().toStdString(), face);
}

TEST(Fonts, AFamilyThatIsMissingGivesWayToTheSerifOneEachTimeItIsAskedFor)
{
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_EQ(availableFamily("No Such Family").toStdString(), QString(SERIF_FAMILY).toStdString());
        EXPECT_EQ(availableFamily(NOTATION_SANS_FAMILY).toStdString(), QString(NOTATION_SANS_FAMILY).toStdString());
        EXPECT_EQ(availableFamily(MUSIC_FAMILY).toStdString(), QString(MUSIC_FAMILY).toStdString());
    }
}

TEST(TextLine, StandsOnItsBaselineAtAnySize)
{
    const TextLine whole("H", {.size = 10});
    const TextLine fractional("H", {.size = 10.5});

    EXPECT_NEAR(whole.bounds().bottom(), 0, 0.01);
    EXPECT_NEAR(fractional.textWidth() / whole.textWidth(), 1.05, 1e-9);
    EXPECT_EQ(TextLine("H", {.size = NaN}).width(), 0);
}

TEST(Markup, ReadsBreaksAndSpansAndShowsTheRestLiterally)
{
    using Lines = std::vector<MarkupLine>;
    const std::pair<QString, Lines> cases[] = {
        {"C<span baselineShift='3' fontSize='11'>7</span>/G", {{{"C"}, {"7", 11, 3}, {"/G"}}}},
        {" a \n b<br />c", {{{"a b"}}, {{"c"}}}},
        {"<img src='x'></span><span color='1'>a & b", {{{"<img src='x'></span><span color='1'>a & b"}}}},
        {markupOfText("<br /> &lt;\r\nb"), {{{"<br /> &lt;"}}, {{"b"}}}},
    };
    for (const auto& [markup, lines] : cases)
        EXPECT_EQ(readMarkup(markup), lines) << markup.toStdString();
}

TEST(TextFlow, HangsFromItsOriginAndWrapsAtSpaces)
{
    const TextFlow oneLine("HHH HHH", {.size = 20});
    const TextFlow wrapped("HHH HHH", {.size = 20}, 60);

    EXPECT_GT(oneLine.bounds().top(), 0);
    EXPECT_LT(oneLine.bounds().top(), 8);
    EXPECT_LT(wrapped.width(), 60);
    EXPECT_NEAR(wrapped.height() - oneLine.height(), 27, 1e-6);
}

} // namespace
} // namespace velmora
