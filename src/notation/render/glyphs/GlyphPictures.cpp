/*
 * Builds the table of glyph outlines that maps each glyph name to a painter path. MusicFont reads
 * single outlines from the music font and scales them to the staff space; small helpers then
 * shrink, mirror, shift or join them, and drawPictures lists the result under the names of
 * GlyphType. Heights matter throughout: y 0 is the point by which a glyph is placed, and the
 * helpers decide what part of the outline lies there. Horizontal position does not matter until
 * the end, when a last pass centres each picture on x 0. The finished table is built once and
 * shared by all callers.
 */
#include "notation/render/glyphs/GlyphPictures.h"

#include "notation/render/glyphs/IGlyphLib.h"
#include "platform/display/Fonts.h"

#include <QRawFont>
#include <QTransform>

#include <stdexcept>

namespace velmora::notation {

namespace {

using Path = QPainterPath;

// The unit for the vertical shifts below. As usual in Qt, y grows downwards, so a negative shift
// moves an outline up.
constexpr double SPACE = Glyph::STAFF_SPACE;
// Serves both as the size of small glyphs and as the vertical squeeze of the extra short flags.
constexpr double SMALL = 0.7;

// Scales about the origin, not about the outline's own centre, so distances from y 0 change too.
// With a factor of 0.7, an edge at y -10 moves to -7, while a point on the baseline stays there.
Path scaled(const Path& path, double x, double y)
{
    return QTransform::fromScale(x, y).map(path);
}

Path small(const Path& path)
{
    return scaled(path, SMALL, SMALL);
}

// Mirrors top to bottom about y 0. A shift made beforehand is mirrored as well: what was raised by
// a staff space ends up a staff space below the origin, which the downward flags rely on.
Path flipped(const Path& path)
{
    return scaled(path, 1, -1);
}

// Up by exactly one staff space, that is, from one staff line to the next.
Path raised(const Path& path)
{
    return path.translated(0, -SPACE);
}

// Puts the lowest edge on y 0, so the whole outline lies above its origin. An outline from -3 to 5
// is moved by -5 and then spans -8 to 0.
Path standing(const Path& path)
{
    return path.translated(0, -path.boundingRect().bottom());
}

// The counterpart of standing: the top edge goes to y 0 and the outline lies below it. An outline
// from -3 to 5 then spans 0 to 8.
Path hanging(const Path& path)
{
    return path.translated(0, -path.boundingRect().top());
}

// Uses the middle of the bounding box, not the optical centre, and leaves x alone.
Path centred(const Path& path)
{
    return path.translated(0, -path.boundingRect().center().y());
}

// Turns a horizontal outline a quarter turn anticlockwise, so that what ran to the right runs
// upwards. A shape 20 wide and 4 high becomes 4 wide and 20 high.
Path upright(const Path& path)
{
    // The turn is made about the origin and leaves the outline above or below it, so the centring
    // has to come last.
    return centred(QTransform().rotate(-90).map(path));
}

/// Digits are stacked by their height, so each must fill half a staff exactly.
Path timeDigit(const Path& path)
{
    // Only the height is stretched; the width stays as the font has it. With a staff space of 10,
    // a digit 25 high is scaled by 20 / 25 = 0.8 and, once centred, spans -10 to 10.
    return centred(scaled(path, 1, 2 * SPACE / path.boundingRect().height()));
}

// Sets the parts side by side on their common baseline, with the gap measured between bounding
// boxes. A negative gap makes neighbours overlap.
Path row(std::initializer_list<Path> parts, double gap)
{
    Path whole;
    // An empty path has its right edge at 0, so the gap is put before the first part too. With
    // parts 10 and 6 wide and a gap of 1, they span 1 to 11 and 12 to 18. That leading gap is
    // harmless, because finished pictures are centred on x 0 later.
    for (const Path& part : parts)
        whole.addPath(part.translated(whole.boundingRect().right() + gap - part.boundingRect().left(), 0));
    return whole;
}

/// Gives the outline at a SMuFL code point, with y 0 on the font's baseline.
class MusicFont {
public:
    MusicFont()
    {
        // QRawFont reports a failed load only through isValid. Without this check each lookup
        // would go on with an unusable font instead of stopping with the file's name.
        if (!_font.isValid())
            throw std::runtime_error("Cannot load the music font " + musicFontFile().toStdString());
    }

    // A code point that the font lacks gives an empty path and no error, so the table may hold an
    // empty picture under that name.
    Path operator()(char16_t codePoint) const
    {
        // SMuFL fonts make the em four staff spaces high. With a staff space of 10 the scale is 40
        // / 1000 = 0.04, and an outline 250 units high comes out 10 high.
        const double scale = 4 * SPACE / EM;
        // The value call gives 0 when the list is empty, so both ways of not finding a glyph lead
        // to the same index.
        const quint32 index = _font.glyphIndexesForString(QString(QChar(codePoint))).value(0);
        // Index 0 is the font's own sign for a missing glyph, which must not be drawn as if it
        // were music.
        return index == 0 ? Path() : scaled(_font.pathForGlyph(index), scale, scale);
    }

private:
    /// The font's own units, at which its outlines come unrounded.
    static constexpr double EM = 1000;

    // Loaded before the constructor's body runs, which is why the check can stand there. Hinting
    // is turned off because it would bend the outlines towards a pixel grid, while these are
    // scaled afterwards.
    QRawFont _font{musicFontFile(), EM, QFont::PreferNoHinting};
};

/// A clef with the number of its octave transposition centred above or below it, as the font draws 8 and 15.
Path withOctaves(const Path& clef, const Path& figure, bool above)
{
    constexpr double GAP = SPACE / 4;
    const QRectF bounds = clef.boundingRect();
    const QRectF label = figure.boundingRect();
    // Brings the facing edges GAP apart, whatever the figure's own position. Above, with a staff
    // space of 10, a clef top at -44 and a figure bottom at 0, y is -44 - 2.5 - 0 = -46.5.
    const double y = above ? bounds.top() - GAP - label.bottom() : bounds.bottom() + GAP - label.top();
    // Joins both into one outline. The shift along x puts the middle of the figure over the middle
    // of the clef's bounding box.
    return clef | figure.translated(bounds.center().x() - label.center().x(), y);
}

// Prepares the outlines that several entries share, fills the table and then runs the pass that
// applies to every picture. It throws if the font cannot be loaded.
GlyphPictures drawPictures()
{
    // Needed only while the table is built; the paths hold their own outlines and outlive the font
    // object.
    const MusicFont smufl;
    const Path trebleClef = smufl(0xE050);
    const Path bassClef = smufl(0xE062);
    // The font has no 22 for clefs: two of its figure 2s, as tall as its clef 8.
    const Path two = smufl(0xE882);
    // One factor for both directions keeps the figure's proportions. Both digits stand on one
    // baseline, so the row is as high as a single digit and the factor for one fits the pair.
    const Path twentyTwo =
        scaled(row({two, two}, 0), smufl(0xE07D).boundingRect().height() / two.boundingRect().height(),
               smufl(0xE07D).boundingRect().height() / two.boundingRect().height());
    const Path eighthFlag = smufl(0xE240);
    const Path sixteenthFlag = smufl(0xE242);
    // Stacked flags are centred on each other, so only one of the same width stays on the stem.
    const Path hook = smufl(0xE250);
    // Only the width is changed. As the last pass centres each picture, equal widths put the left
    // edges of this flag and of the sixteenth flag at the same x.
    const Path stackingFlag = scaled(hook, sixteenthFlag.boundingRect().width() / hook.boundingRect().width(), 1);
    // Centred first, so that shifts of half a staff space up and down put the dots exactly as far
    // from y 0 on both sides.
    const Path dot = centred(smufl(0xE1E7));
    const Path flat = smufl(0xE260);
    const Path natural = smufl(0xE261);
    const Path sharp = smufl(0xE262);
    const Path doubleSharp = smufl(0xE263);
    const Path leftParen = smufl(0xE26A);
    const Path rightParen = smufl(0xE26B);
    const Path wiggle = smufl(0xEAA9);
    // The gap of 1 is in picture units. Where the result goes through small, the parentheses and
    // the gap shrink with the accidental, leaving a gap of 0.7.
    const auto inParens = [&](const Path& accidental) { return row({leftParen, accidental, rightParen}, 1); };

    // A name listed twice would not be reported: the map keeps one of the two entries. Entries
    // given straight from the font keep its baseline at y 0; a helper around an entry means that
    // the glyph is placed by another point. Order within a nested call counts: the downward flags
    // are raised before they are flipped, since the other way round they would end up above the
    // origin.
    GlyphPictures pictures{
        {GlyphType::STAFF, centred(smufl(0xE014))},

        {GlyphType::CLEF_TREBLE, trebleClef},
        {GlyphType::CLEF_TREBLE_8ABOVE, smufl(0xE053)},
        {GlyphType::CLEF_TREBLE_8BELOW, smufl(0xE052)},
        {GlyphType::CLEF_BASS, bassClef},
        {GlyphType::CLEF_BASS_8ABOVE, smufl(0xE065)},
        {GlyphType::CLEF_BASS_8BELOW, smufl(0xE064)},
        {GlyphType::CLEF_TREBLE_15ABOVE, smufl(0xE054)},
        {GlyphType::CLEF_TREBLE_15BELOW, smufl(0xE051)},
        {GlyphType::CLEF_TREBLE_22ABOVE, withOctaves(trebleClef, twentyTwo, true)},
        {GlyphType::CLEF_TREBLE_22BELOW, withOctaves(trebleClef, twentyTwo, false)},
        {GlyphType::CLEF_BASS_15ABOVE, smufl(0xE066)},
        {GlyphType::CLEF_BASS_15BELOW, smufl(0xE063)},
        {GlyphType::CLEF_BASS_22ABOVE, withOctaves(bassClef, twentyTwo, true)},
        {GlyphType::CLEF_BASS_22BELOW, withOctaves(bassClef, twentyTwo, false)},
        {GlyphType::CLEF_C, smufl(0xE05C)},
        {GlyphType::CLEF_NEUTRAL, centred(smufl(0xE069))},
        {GlyphType::CLEF_NEUTRAL_SQUARE, centred(smufl(0xE06A))},
        {GlyphType::CLEF_NEUTRAL_TALL, centred(scaled(smufl(0xE069), 1, 2))},

        {GlyphType::NOTEHEAD_QUADRUPLE_WHOLE, smufl(0xE0A1)},
        {GlyphType::NOTEHEAD_DOUBLE_WHOLE, smufl(0xE0A0)},
        {GlyphType::NOTEHEAD_WHOLE, smufl(0xE0A2)},
        {GlyphType::NOTEHEAD_HALF, smufl(0xE0A3)},
        {GlyphType::NOTEHEAD_QUARTER, smufl(0xE0A4)},
        {GlyphType::NOTEHEAD_DIAMOND_WHOLE, smufl(0xE0D8)},
        {GlyphType::NOTEHEAD_DIAMOND_HALF, smufl(0xE0D9)},
        {GlyphType::NOTEHEAD_DIAMOND_QUARTER, smufl(0xE0DB)},
        {GlyphType::NOTEHEAD_TRIANGLE_WHOLE, smufl(0xE0BB)},
        {GlyphType::NOTEHEAD_TRIANGLE_HALF, smufl(0xE0BC)},
        {GlyphType::NOTEHEAD_TRIANGLE_QUARTER, smufl(0xE0BE)},
        {GlyphType::NOTEHEAD_TRIANGLE_DOWN_HALF, smufl(0xE0C5)},
        {GlyphType::NOTEHEAD_TRIANGLE_DOWN_QUARTER, smufl(0xE0C7)},
        {GlyphType::NOTEHEAD_SQUARE_WHOLE, scaled(smufl(0xE0B8), 1.3, 1)},
        {GlyphType::NOTEHEAD_SQUARE_HALF, smufl(0xE0B8)},
        {GlyphType::NOTEHEAD_SQUARE_QUARTER, smufl(0xE0B9)},
        {GlyphType::NOTEHEAD_CROSS_WHOLE, smufl(0xE0AD)},
        {GlyphType::NOTEHEAD_CROSS_HALF, smufl(0xE0AE)},
        {GlyphType::NOTEHEAD_CROSS_QUARTER, smufl(0xE0AF)},
        {GlyphType::NOTEHEAD_XQUARTER, smufl(0xE0A9)},
        {GlyphType::NOTEHEAD_SLASH_QUARTER, smufl(0xE101)},
        {GlyphType::NOTEHEAD_SLASH_STEEP_QUARTER, smufl(0xE100)},
        {GlyphType::NOTEHEAD_DIAMOND_BIG, smufl(0xE0DE)},
        {GlyphType::NOTEHEAD_DIAMOND_STRAIGHT, smufl(0xE0DD)},
        {GlyphType::NOTEHEAD_TRIANGLE_DOWN_LEFT, smufl(0xE0C0)},
        {GlyphType::NOTEHEAD_TRIANGLE_DOWN_RIGHT, smufl(0xE0C2)},
        {GlyphType::NOTEHEAD_CIRCLE_SMALL, small(smufl(0xE113))},
        {GlyphType::NOTEHEAD_CIRCLE_MEDIUM, smufl(0xE113)},
        {GlyphType::NOTEHEAD_CIRCLE_LARGE, scaled(smufl(0xE113), 1.5, 1.5)},
        {GlyphType::NOTEHEAD_CIRCLE_SLASH, smufl(0xE0F7)},
        {GlyphType::NOTEHEAD_CIRCLE_X, smufl(0xE0B3)},

        {GlyphType::REST_DOUBLE_WHOLE, smufl(0xE4E2)},
        // Placed on the middle line, it hangs from the one above.
        {GlyphType::REST_WHOLE, raised(hanging(smufl(0xE4E3)))},
        {GlyphType::REST_HALF, smufl(0xE4E4)},
        {GlyphType::REST_QUARTER, smufl(0xE4E5)},
        {GlyphType::REST_8TH, smufl(0xE4E6)},
        {GlyphType::REST_16TH, smufl(0xE4E7)},
        {GlyphType::REST_32ND, smufl(0xE4E8)},
        {GlyphType::REST_64TH, smufl(0xE4E9)},
        {GlyphType::REST_128TH, smufl(0xE4EA)},

        {GlyphType::REPEAT_MEASURE_SINGLE, smufl(0xE500)},
        {GlyphType::REPEAT_MEASURE_DOUBLE, smufl(0xE501)},
        {GlyphType::REPEAT_BEAT, smufl(0xE504)},
        {GlyphType::EQUALS, smufl(0xE08F)},
        {GlyphType::QUARTER_EQUALS, row({smufl(0xECA5), small(smufl(0xE08F))}, 4)},

        // The stem ends a staff space from a flag's origin.
        {GlyphType::FLAG_8TH_LONG_UP, raised(eighthFlag)},
        {GlyphType::FLAG_8TH_SHORT_UP, raised(stackingFlag)},
        {GlyphType::FLAG_8TH_EXTRA_SHORT_UP, raised(scaled(stackingFlag, 1, SMALL))},
        {GlyphType::FLAG_8TH_LONG_DOWN, flipped(raised(eighthFlag))},
        {GlyphType::FLAG_8TH_MEDIUM_DOWN, flipped(raised(smufl(0xF410)))},
        {GlyphType::FLAG_8TH_SHORT_DOWN, flipped(raised(stackingFlag))},
        {GlyphType::FLAG_8TH_EXTRA_SHORT_DOWN, flipped(raised(scaled(stackingFlag, 1, SMALL)))},
        {GlyphType::FLAG_16TH_LONG_UP, raised(sixteenthFlag)},
        {GlyphType::FLAG_16TH_MEDIUM_UP, raised(sixteenthFlag)},
        {GlyphType::FLAG_16TH_LONG_DOWN, flipped(raised(sixteenthFlag))},
        {GlyphType::FLAG_16TH_MEDIUM_DOWN, flipped(raised(sixteenthFlag))},

        {GlyphType::AUGMENTATION_DOT, dot},
        {GlyphType::AUGMENTATION_DOT_DOWN, dot.translated(0, SPACE / 2)},
        {GlyphType::AUGMENTATION_DOT_PAIR, dot.translated(0, -SPACE / 2) | dot.translated(0, SPACE / 2)},

        // Articulations stand on their origin, on whichever side of the chord they go.
        {GlyphType::ACCENT, standing(smufl(0xE4A0))},
        {GlyphType::ACCENT_STACCATO_ABOVE, standing(smufl(0xE4B0))},
        {GlyphType::ACCENT_STACCATO_BELOW, standing(smufl(0xE4B1))},
        {GlyphType::ACCENT_TENUTO_ABOVE, standing(smufl(0xE4B4))},
        {GlyphType::ACCENT_TENUTO_BELOW, standing(smufl(0xE4B5))},
        {GlyphType::TENUTO, standing(smufl(0xE4A4))},
        {GlyphType::TENUTO_STACCATO_ABOVE, standing(smufl(0xE4B2))},
        {GlyphType::TENUTO_STACCATO_BELOW, standing(smufl(0xE4B3))},
        {GlyphType::MARCATO_ABOVE, standing(smufl(0xE4AC))},
        {GlyphType::MARCATO_BELOW, standing(smufl(0xE4AD))},
        {GlyphType::MARCATO_STACCATO_ABOVE, standing(smufl(0xE4AE))},
        {GlyphType::MARCATO_STACCATO_BELOW, standing(smufl(0xE4AF))},
        {GlyphType::STACCATISSIMO_ABOVE, standing(smufl(0xE4A8))},
        {GlyphType::STACCATISSIMO_BELOW, standing(smufl(0xE4A9))},
        {GlyphType::STACCATISSIMO_2ABOVE, centred(smufl(0xE4A6))},
        {GlyphType::STACCATISSIMO_2BELOW, standing(smufl(0xE4A7))},

        {GlyphType::BREAK_BREATH_MARK, smufl(0xE4CE)},
        {GlyphType::BREAK_CAESURA, smufl(0xE4D1)},

        {GlyphType::OCTAVE_8, smufl(0xE510)},
        {GlyphType::OCTAVE_8VA, smufl(0xE511)},
        {GlyphType::OCTAVE_8VB, smufl(0xE51C)},
        {GlyphType::OCTAVE_15, smufl(0xE514)},
        {GlyphType::OCTAVE_15MA, smufl(0xE515)},
        {GlyphType::OCTAVE_15MB, smufl(0xE51D)},

        {GlyphType::CHECK, smufl(0xE4CF)},
        {GlyphType::TRILL, smufl(0xE566)},
        {GlyphType::PED, smufl(0xE650)},
        {GlyphType::ASTERISK, smufl(0xE655)},
        {GlyphType::SEGNO, smufl(0xE047)},
        {GlyphType::CODA, smufl(0xE048)},
        {GlyphType::BOW_UP, smufl(0xE612)},
        {GlyphType::BOW_DOWN, smufl(0xE610)},

        {GlyphType::SHARP, sharp},
        {GlyphType::SHARP_PAREN, inParens(sharp)},
        {GlyphType::SHARP_SMALL, small(sharp)},
        {GlyphType::SHARP_SMALL_PAREN, small(inParens(sharp))},
        {GlyphType::SHARP_DOUBLE, doubleSharp},
        {GlyphType::SHARP_DOUBLE_PAREN, inParens(doubleSharp)},
        {GlyphType::SHARP_DOUBLE_SMALL_PAREN, small(inParens(doubleSharp))},
        {GlyphType::SHARP_4, smufl(0xE282)},
        {GlyphType::FLAT, flat},
        {GlyphType::FLAT_PAREN, inParens(flat)},
        {GlyphType::FLAT_SMALL, small(flat)},
        {GlyphType::FLAT_SMALL_PAREN, small(inParens(flat))},
        {GlyphType::FLAT_DOUBLE, smufl(0xE264)},
        {GlyphType::NATURAL, natural},
        {GlyphType::NATURAL_PAREN, inParens(natural)},
        {GlyphType::NATURAL_SMALL, small(natural)},
        {GlyphType::NATURAL_SMALL_PAREN, small(inParens(natural))},
        {GlyphType::PAREN_LEFT, leftParen},
        {GlyphType::PAREN_RIGHT, rightParen},
        {GlyphType::PAREN_BOTH, row({leftParen, rightParen}, 1.5 * SPACE)},
        {GlyphType::NATURAL_SHARP, smufl(0xE268)},
        {GlyphType::NATURAL_FLAT, smufl(0xE267)},
        {GlyphType::QUARTER_FLAT, smufl(0xE280)},
        {GlyphType::QUARTER_SHARP, smufl(0xE282)},
        {GlyphType::THREE_QUARTERS_FLAT, smufl(0xE281)},
        {GlyphType::THREE_QUARTERS_SHARP, smufl(0xE283)},
        {GlyphType::SHARP_DOWN, smufl(0xE275)},
        {GlyphType::SHARP_UP, smufl(0xE274)},
        {GlyphType::NATURAL_DOWN, smufl(0xE273)},
        {GlyphType::NATURAL_UP, smufl(0xE272)},
        {GlyphType::FLAT_DOWN, smufl(0xE271)},
        {GlyphType::FLAT_UP, smufl(0xE270)},
        {GlyphType::SHARP_DOUBLE_DOWN, smufl(0xE277)},
        {GlyphType::SHARP_DOUBLE_UP, smufl(0xE276)},
        {GlyphType::FLAT_DOUBLE_DOWN, smufl(0xE279)},
        {GlyphType::FLAT_DOUBLE_UP, smufl(0xE278)},
        {GlyphType::ARROW_DOWN, smufl(0xE27B)},
        {GlyphType::ARROW_UP, smufl(0xE27A)},
        {GlyphType::SHARP_TRIPLE, smufl(0xE265)},
        {GlyphType::FLAT_TRIPLE, smufl(0xE266)},
        {GlyphType::SLASH_QUARTER_SHARP, smufl(0xE446)},
        {GlyphType::SLASH_SHARP, smufl(0xE447)},
        {GlyphType::SLASH_FLAT, smufl(0xE442)},
        {GlyphType::DOUBLE_SLASH_FLAT, smufl(0xE440)},
        {GlyphType::SHARP_1, smufl(0xE450)},
        {GlyphType::SHARP_2, smufl(0xE451)},
        {GlyphType::SHARP_3, smufl(0xE452)},
        {GlyphType::SHARP_5, smufl(0xE453)},
        {GlyphType::FLAT_1, smufl(0xE454)},
        {GlyphType::FLAT_2, smufl(0xE455)},
        {GlyphType::FLAT_3, smufl(0xE456)},
        {GlyphType::FLAT_4, smufl(0xE457)},
        {GlyphType::SORI, smufl(0xE461)},
        {GlyphType::KORON, smufl(0xE460)},

        {GlyphType::PPPP, smufl(0xE529)},
        {GlyphType::PPP, smufl(0xE52A)},
        {GlyphType::PP, smufl(0xE52B)},
        {GlyphType::P, smufl(0xE520)},
        {GlyphType::MP, smufl(0xE52C)},
        {GlyphType::MF, smufl(0xE52D)},
        {GlyphType::F, smufl(0xE522)},
        {GlyphType::FF, smufl(0xE52F)},
        {GlyphType::FFF, smufl(0xE530)},
        {GlyphType::FFFF, smufl(0xE531)},
        {GlyphType::FP, smufl(0xE534)},
        {GlyphType::SF, smufl(0xE536)},
        {GlyphType::FZ, smufl(0xE535)},
        {GlyphType::SFP, smufl(0xE537)},
        {GlyphType::SFPP, smufl(0xE538)},
        {GlyphType::SFZ, smufl(0xE539)},
        {GlyphType::SFFZ, smufl(0xE53B)},
        {GlyphType::M, smufl(0xE521)},
        {GlyphType::Z, smufl(0xE525)},
        {GlyphType::S, smufl(0xE524)},
        {GlyphType::R, smufl(0xE523)},

        {GlyphType::BARLINE, centred(smufl(0xE030))},
        {GlyphType::BARLINE_DASHED, centred(smufl(0xE036))},

        {GlyphType::FERMATA_ABOVE, standing(smufl(0xE4C0))},
        {GlyphType::FERMATA_BELOW, hanging(smufl(0xE4C1))},

        {GlyphType::NUMBER_0, smufl(0xE880)},
        {GlyphType::NUMBER_1, smufl(0xE881)},
        {GlyphType::NUMBER_2, smufl(0xE882)},
        {GlyphType::NUMBER_3, smufl(0xE883)},
        {GlyphType::NUMBER_4, smufl(0xE884)},
        {GlyphType::NUMBER_5, smufl(0xE885)},
        {GlyphType::NUMBER_6, smufl(0xE886)},
        {GlyphType::NUMBER_7, smufl(0xE887)},
        {GlyphType::NUMBER_8, smufl(0xE888)},
        {GlyphType::NUMBER_9, smufl(0xE889)},

        {GlyphType::TIME_COMMON, centred(smufl(0xE08A))},
        {GlyphType::TIME_CUT, centred(smufl(0xE08B))},
        {GlyphType::TIME_0, timeDigit(smufl(0xE080))},
        {GlyphType::TIME_1, timeDigit(smufl(0xE081))},
        {GlyphType::TIME_2, timeDigit(smufl(0xE082))},
        {GlyphType::TIME_3, timeDigit(smufl(0xE083))},
        {GlyphType::TIME_4, timeDigit(smufl(0xE084))},
        {GlyphType::TIME_5, timeDigit(smufl(0xE085))},
        {GlyphType::TIME_6, timeDigit(smufl(0xE086))},
        {GlyphType::TIME_7, timeDigit(smufl(0xE087))},
        {GlyphType::TIME_8, timeDigit(smufl(0xE088))},
        {GlyphType::TIME_9, timeDigit(smufl(0xE089))},

        {GlyphType::TURN, smufl(0xE567)},
        {GlyphType::MORDENT, smufl(0xE56D)},
        {GlyphType::MORDENT_INVERTED, smufl(0xE56C)},
        {GlyphType::MORDENT_INVERTED_LONG, smufl(0xE56E)},

        {GlyphType::ARPEGGIO_SINGLE, upright(wiggle)},
        {GlyphType::ARPEGGIO_DOUBLE, upright(row({wiggle, wiggle}, -2))},

        {GlyphType::TREMOLO_1, smufl(0xE220)},
        {GlyphType::TREMOLO_2, smufl(0xE221)},
        {GlyphType::TREMOLO_3, smufl(0xE222)},

        {GlyphType::GRACE_UP, smufl(0xE562)},
        {GlyphType::GRACE_DOWN, smufl(0xE563)},
        {GlyphType::GRACE_SLASH_UP, smufl(0xE560)},
    };
    // Bound by reference, so that the pictures in the map are changed and not copies of them.
    for (auto& [name, picture] : pictures) {
        // Makes x 0 the middle of each picture and removes whatever offset the font or row left. A
        // picture from 1 to 18 moves by -9.5 and spans -8.5 to 8.5. Heights were settled above and
        // must stay as they are.
        picture.translate(-picture.boundingRect().center().x(), 0);
        // A painter path starts with the odd-even rule, under which overlapping contours cut holes
        // in each other. The winding rule keeps overlaps filled, as in the two joined wiggles of
        // the double arpeggio.
        picture.setFillRule(Qt::WindingFill);
    }
    return pictures;
}

} // namespace

// The reference stays valid until the program ends, so callers may keep it.
const GlyphPictures& glyphPictures()
{
    // The language lets one thread build the table while others wait. If building throws, nothing
    // is stored and the next call tries again.
    static const GlyphPictures pictures = drawPictures();
    return pictures;
}

} // namespace velmora::notation
