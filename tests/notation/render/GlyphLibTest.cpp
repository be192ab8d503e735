/*
 * Checks the number and centring of the glyph pictures, and the text styles that the glyph library
 * makes from font and colour models.
 */
#include "notation/render/glyphs/MaestroGlyphLib.h"

#include <gmock/gmock.h>

namespace velmora::notation {

namespace {

TEST(GlyphLib, EveryPictureHasInkAroundItsOrigin)
{
    // An exact count, so adding or removing a picture means changing it here.
    EXPECT_EQ(glyphPictures().size(), 223);
    for (const auto& [name, picture] : glyphPictures()) {
        EXPECT_GT(picture.boundingRect().height(), 1) << name;
        EXPECT_NEAR(picture.boundingRect().center().x(), 0, 1e-6) << name;
    }
    EXPECT_THAT([] { MaestroGlyphLib().getGlyph(GlyphType::HEEL); },
                testing::ThrowsMessage<std::runtime_error>("Glyph HeelGlyph not found."));
}

TEST(GlyphLib, LinesKeepToTheSerifFaceAndFlowsAreOpaque)
{
    const MaestroGlyphLib glyphLib;
    const FontModel font{.fontWeight = FontWeightType::BOLD};
    const ColorModel faint{.color = 0xFF0000, .alpha = 0.5};

    const TextStyle line = glyphLib.getTextLineByModels("a", font, faint)->style();
    const TextStyle flow = glyphLib.getTextFlowByModels("a", font, faint)->style();

    EXPECT_EQ(line.family, SERIF_FAMILY);
    // An alpha of 0.5 is 127.5 out of 255 and becomes 128; the flow below drops it.
    EXPECT_EQ(line.color.alpha(), 128);
    EXPECT_TRUE(line.bold);
    EXPECT_EQ(flow.family, NOTATION_SANS_FAMILY);
    EXPECT_EQ(flow.color, Qt::red);
}

} // namespace

} // namespace velmora::notation
