/*
 * Checks font lookup, the shaping and drawing of single lines, the reading of markup, and text
 * flows that wrap. The longest test draws a TextLine, made of separate glyph outlines, and
 * compares it with the same text as Qt gives it in one outline, first by bounds and then pixel by
 * pixel. pointsOf tells shared outlines from equal ones, wholeOutline supplies the reference, and
 * differences puts a mismatch into words.
 */
#include "platform/display/Markup.h"
#include "platform/display/Snapshot.h"
#include "platform/display/TextFlow.h"
#include "platform/display/TextLine.h"

#include <QFontInfo>
#include <QPainter>

#include <gmock/gmock.h>

#include <cstring>

namespace velmora {
namespace {

TEST(Fonts, EveryFamilyResolvesToItsFace)
{
    registerFonts();
    // The families must still resolve after a second registration.
    registerFonts();
    for (const auto& [family, face] : {std::pair{SANS_FAMILY, "Inter"},
                                       {NOTATION_SANS_FAMILY, "Inter"},
                                       {SERIF_FAMILY, "FreeSerif"},
                                       {MUSIC_FAMILY, "Bravura"}})
        EXPECT_EQ(QFontInfo(QFont(family)).family().toStdString(), face);
}

TEST(Fonts, AFamilyThatIsMissingGivesWayToTheSerifOneEachTimeItIsAskedFor)
{
    // The second round asks when a miss has already occurred, and known families must still come
    // back unchanged.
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
    // 10.5 / 10 = 1.05: the width follows the fractional size without rounding.
    EXPECT_NEAR(fractional.textWidth() / whole.textWidth(), 1.05, 1e-9);
    EXPECT_EQ(TextLine("H", {.size = NaN}).width(), 0);
}

/// A path is a pointer to points that its copies share: one outline, not two equal ones.
const void* pointsOf(const QPainterPath& path)
{
    // The copy below takes the object to be one pointer wide; a build where it is not stops here.
    static_assert(sizeof(QPainterPath) == sizeof(void*));
    const void* points = nullptr;
    std::memcpy(&points, &path, sizeof points);
    return points;
}

/// The pixels that differ, and by how much at most; empty if none does.
std::string differences(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return "another size";
    int count = 0;
    int most = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            if (a == b)
                continue;
            ++count;
            // most is the largest gap in one channel: 10, 20, 30 against 12, 20, 25 counts as 5.
            most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return count ? std::to_string(count) + " pixels, by up to " + std::to_string(most) : "";
}

/// Text as Qt sets it in one outline, scaled down from a large size as text shapes are.
QPainterPath wholeOutline(const QString& text, const TextStyle& style)
{
    QFont font(availableFamily(style.family));
    // A pixel size is a whole number, so a size like 10.5 comes from the scaling at the end, by
    // 10.5 / 256.
    font.setPixelSize(256);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    // With winding fill, glyphs that overlap stay solid; the default odd-even rule would cut holes
    // where they cross.
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, font, text);
    return QTransform::fromScale(style.size / 256, style.size / 256).map(path);
}

TEST(TextLine, SharesGlyphOutlinesWithinAFaceAndSizeAndDrawsAsOneOutlineWould)
{
    const TextStyle numbers{.size = 10.5, .italic = true};
    const TextShape first = shapeText("1207", numbers);
    const TextShape second = shapeText("7021", numbers);
    ASSERT_EQ(first.glyphs.size(), 4);
    ASSERT_EQ(second.glyphs.size(), 4);
    // The digit 1 stands first in one text and last in the other, and 7 the other way round.
    EXPECT_EQ(pointsOf(first.glyphs[0].path), pointsOf(second.glyphs[3].path));
    EXPECT_EQ(pointsOf(first.glyphs[3].path), pointsOf(second.glyphs[0].path));
    EXPECT_NE(pointsOf(first.glyphs[0].path), pointsOf(shapeText("1", {.size = 11, .italic = true}).glyphs[0].path));

    // Among them glyphs that meet inside a pixel, a run set right to left, and characters the family lacks.
    const std::pair<QString, TextStyle> cases[] = {
        {"1234567890", numbers},
        {"Allegro ma non troppo", {.size = 24.5, .italic = true}},
        {"fi AV Wa", {.family = NOTATION_SANS_FAMILY, .size = 17, .bold = true}},
        {"Lento, \u00e9l\u00e9gant", {.size = 13}},
        {"\u05e9\u05dc\u05d5\u05dd abc", {.size = 13}},
        {"\u97f3 x \u266f", {.size = 13}},
    };
    for (const auto& [text, style] : cases) {
        SCOPED_TRACE(text.toStdString());
        const TextLine line(text, style);
        const QPainterPath whole = wholeOutline(text, style);
        EXPECT_NEAR(line.bounds().left(), whole.boundingRect().left(), 1e-9);
        EXPECT_NEAR(line.bounds().right(), whole.boundingRect().right(), 1e-9);
        EXPECT_NEAR(line.bounds().top(), whole.boundingRect().top(), 1e-9);
        EXPECT_NEAR(line.bounds().bottom(), whole.boundingRect().bottom(), 1e-9);

        const QRectF area = whole.boundingRect().adjusted(-2, -2, 2, 2);
        for (const double scale : {1.0, 2.0, 3.3}) {
            // Taken for its size and format alone; the fill then wipes the line drawn on it.
            QImage expected = snapshot(line, area, scale, Qt::white);
            expected.fill(Qt::white);
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            // Set after the scale, so the shift counts in units of the text, not in pixels.
            painter.translate(-area.topLeft());
            painter.fillPath(whole, Qt::black);
            painter.end();
            EXPECT_EQ(differences(snapshot(line, area, scale, Qt::white), expected), "") << scale;
        }
    }
}

TEST(Markup, ReadsBreaksAndSpansAndShowsTheRestLiterally)
{
    using Lines = std::vector<MarkupLine>;
    // A case lists its lines, and a line its runs: the first has C, then 7 at size 11 shifted by
    // 3, then /G. In the second, a line break in the source counts as a space, and spaces at the
    // ends of a line go.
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

    // y grows downwards, so a positive top means the ink starts below the origin.
    EXPECT_GT(oneLine.bounds().top(), 0);
    EXPECT_LT(oneLine.bounds().top(), 8);
    EXPECT_LT(wrapped.width(), 60);
    // The second line adds 27 units, 1.35 times the size of 20.
    EXPECT_NEAR(wrapped.height() - oneLine.height(), 27, 1e-6);
}

} // namespace
} // namespace velmora
