/*
 * Measures how far the lyrics of a chord slice reach to the left and right of its x, and how much
 * room they want after them. lyricReach shapes each syllable, sets those of one verse side by side
 * and folds all of them into the widest reach; gapAfterSyllable supplies the gap. Both need the
 * syllable's font to be set.
 */
#include "notation/render/layout/LyricRoom.h"

#include "notation/model/ChordModel.h"
#include "notation/model/LyricModel.h"
#include "notation/render/engravers/text/LyricSpacing.h"

#include <map>
#include <tuple>

namespace velmora::notation {

namespace {

using namespace LyricSpacing;

TextStyle textLineStyle(const FontModel& font)
{
    // Only the family is replaced; the rest of the style comes from the font.
    TextStyle style = styleOf(font);
    style.family = SERIF_FAMILY;
    return style;
}

} // namespace

double gapAfterSyllable(const LyricModel& lyric, double staffSpace)
{
    const TextStyle style = textLineStyle(*lyric.font);
    // A syllable without a word, or the last of its word, wants a word gap, and at least the
    // advance of a space.
    if (!lyric.word || lyric.word->syllables.back() == &lyric)
        return std::max(WORD_GAP * staffSpace, shapeText(" ", style).advance);
    // Just over what the hyphen needs, so that it is drawn.
    return std::max(SYLLABLE_GAP * staffSpace, shapeText("-", style).advance + HYPHEN_ROOM + 1);
}

LyricReach lyricReach(const ChordSliceModel& slice, double staffSpace)
{
    // Syllables of one verse on one staff, sung by two voices at once, are set side by side.
    using Verse = std::tuple<const StaffModel*, bool, std::string>;
    std::map<Verse, double> verseEnds;
    LyricReach reach;
    for (const ChordModel* chord : slice.chords) {
        std::size_t verses[2] = {};
        for (const LyricModel* lyric : chord->lyrics) {
            const double width = shapeText(QString::fromStdString(lyric->text), textLineStyle(*lyric->font)).advance;
            const HAlignType justify = lyric->justify.value_or(HAlignType::CENTER);
            const double shift = justify == HAlignType::CENTER ? CENTER_JUSTIFY_ADJUST * staffSpace : 0;
            // Distance from the slice's x back to the syllable's left edge: for a width of 30 it
            // is 0 when left-justified, 30 when right-justified, and 15 less the shift when
            // centred.
            const double left = (justify == HAlignType::LEFT    ? 0
                                 : justify == HAlignType::RIGHT ? width
                                                                : width / 2) -
                                shift;
            const bool above = lyric->placement == PlacementType::ABOVE;
            // Syllables without an id are counted per chord and per placement, from 1, so the
            // first of each voice falls in the same verse.
            const Verse verse{chord->staff, above, lyric->id.value_or(std::to_string(++verses[above]))};
            // Starting from -Infinity leaves the first syllable at its own place. With a gap of 5
            // and no shift, two centred syllables of width 20 end at 10 and at 15 + 20 = 35.
            double& end = verseEnds.try_emplace(verse, -Infinity).first->second;
            end = std::max(end + WORD_GAP * staffSpace, -left) + width;
            reach.left = std::max(reach.left, left);
            reach.right = std::max(reach.right, end);
            reach.gapAfter = std::max(reach.gapAfter, gapAfterSyllable(*lyric, staffSpace));
        }
    }
    return reach;
}

} // namespace velmora::notation
