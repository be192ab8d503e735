/*
 * Draws one clef, key signature or time signature on one staff, starting at a given x. Each render
 * method picks its glyphs, places them from the left, adds them to the target node, records them
 * for their staff and returns the width used. Clefs come from a lookup by sign and octave, key
 * signs from a walk along the circle of fifths, and time signatures from digit glyphs or a single
 * symbol. Nothing is kept between calls, so the caller moves x on by the returned width.
 */
#include "notation/render/engravers/signs/SignEngravers.h"

#include "notation/model/EngravoError.h"
#include "notation/model/PitchUtil.h"

namespace velmora::notation {

namespace {

constexpr double KEY_SIGN_GAP = 2;

std::optional<GlyphType::Name> clefGlyphName(const ClefModel& clef)
{
    // From three octaves down to three up.
    const auto byOctave = [&](const std::array<GlyphType::Name, 7>& names, const char* error) {
        // The range is checked before the change becomes an index: -3 gives 0, no change gives 3,
        // and 3 gives 6, the last entry.
        if (clef.octaveChange < -3 || clef.octaveChange > 3)
            throw EngravoRenderError(error);
        return names[clef.octaveChange + 3];
    };
    if (!clef.sign)
        throw std::runtime_error("unexpected clef sign");
    switch (*clef.sign) {
    case ClefSymbolType::G:
        return byOctave({GlyphType::CLEF_TREBLE_22BELOW, GlyphType::CLEF_TREBLE_15BELOW, GlyphType::CLEF_TREBLE_8BELOW,
                         GlyphType::CLEF_TREBLE, GlyphType::CLEF_TREBLE_8ABOVE, GlyphType::CLEF_TREBLE_15ABOVE,
                         GlyphType::CLEF_TREBLE_22ABOVE},
                        "unexpected clef octave");
    case ClefSymbolType::F:
        return byOctave({GlyphType::CLEF_BASS_22BELOW, GlyphType::CLEF_BASS_15BELOW, GlyphType::CLEF_BASS_8BELOW,
                         GlyphType::CLEF_BASS, GlyphType::CLEF_BASS_8ABOVE, GlyphType::CLEF_BASS_15ABOVE,
                         GlyphType::CLEF_BASS_22ABOVE},
                        "unexpected bass clef octave");
    case ClefSymbolType::C:
        // This clef has one glyph and no octave forms, so any octave change is an error rather
        // than a plain clef in the wrong octave.
        if (clef.octaveChange != 0)
            throw EngravoRenderError("unexpected clef octave");
        return GlyphType::CLEF_C;
    case ClefSymbolType::NEUTRAL:
        return GlyphType::CLEF_NEUTRAL;
    default:
        // A sign without a glyph here is no error: render then draws nothing and returns 0. A clef
        // with no sign at all has thrown above.
        return std::nullopt;
    }
}

} // namespace

double ClefEngraver::render(DisplayNode& target, const ClefModel& clef, double x, const StaffModel& staff,
                            double scale) const
{
    const auto name = clefGlyphName(clef);
    if (!name)
        return 0;
    const auto glyph = _glyphLib.getGlyph(*name);
    // Multiplies the scale the glyph already has instead of replacing it.
    glyph->setScale(glyph->scaleX() * scale);
    placeFromLeft(*glyph, x, lineY(staff, clef.line));
    record(SymbolKind::CLEF, nullptr, &staff, target.addChild(glyph));
    return glyph->width();
}

double KeySigEngraver::render(DisplayNode& target, const KeyModel& key, const ClefModel& clef, double x,
                              const StaffModel& staff, bool isChange) const
{
    const bool cancels = key.fifths == 0 && isChange;
    // The count is signed, and its sign sets the direction of the walk. A change from three sharps
    // to no signs has 0 fifths and 3 cancelled ones, so three naturals go where the sharps stood.
    // Without a change, 0 fifths draw nothing.
    const int count = cancels ? key.cancelledFifths : key.fifths;
    const GlyphType::Name name = cancels ? GlyphType::NATURAL : count < 0 ? GlyphType::FLAT : GlyphType::SHARP;

    double width = 0;
    for (int index = 0; index != count;) {
        // Stepping before use gives getLine 1, 2, 3 or -1, -2, -3, never 0. The step has to follow
        // the sign of the count, or the loop would miss its end.
        index += count < 0 ? -1 : 1;
        const auto glyph = _glyphLib.getGlyph(name);
        placeFromLeft(*glyph, x + width, lineY(staff, getLine(index, clef)));
        record(SymbolKind::KEY, nullptr, &staff, target.addChild(glyph));
        width += glyph->width() + KEY_SIGN_GAP;
    }
    return width;
}

double KeySigEngraver::getLine(int signedIndex, const ClefModel& clef)
{
    const double base = PitchUtil::getClefLineKeyC(clef.sign, clef.line);
    // Flats pass true whatever the clef; for sharps the answer depends on where the clef puts its
    // base line.
    return PitchUtil::getLineFromFifthsIndex(signedIndex, base,
                                             signedIndex < 0 || PitchUtil::getKeySignatureSharpsDescend(base));
}

double TimeSigEngraver::render(DisplayNode& target, const TimeModel& time, double x, const StaffModel& staff) const
{
    const double middle = _systemState.getStaffMetrics(staff).middle();
    // Any symbol other than common or cut time shows the beats alone, as one number on the middle
    // of the staff, and leaves out the beat type.
    if (time.symbol != TimeSignatureSymbolType::NORMAL) {
        const std::shared_ptr<DisplayNode> sign =
            time.symbol == TimeSignatureSymbolType::COMMON ? _glyphLib.getGlyph(GlyphType::TIME_COMMON)
            : time.symbol == TimeSignatureSymbolType::CUT  ? _glyphLib.getGlyph(GlyphType::TIME_CUT)
                                                           : makeNumber(time.beats);
        placeFromLeft(*sign, x, middle);
        record(SymbolKind::TIME, nullptr, &staff, target.addChild(sign));
        return sign->width();
    }

    const auto numerator = makeNumber(time.beats);
    const auto denominator = makeNumber(time.beatType);
    const double width = std::max(numerator->width(), denominator->width());
    // The narrower number is centred over or under the wider: with widths 20 and 10 the second
    // starts at x + 5. Vertically each is moved from the middle by half its own height, so heights
    // of 20 around a middle of 100 give 90 and 110.
    numerator->setPosition({x + (width - numerator->width()) / 2, middle - numerator->height() / 2});
    denominator->setPosition({x + (width - denominator->width()) / 2, middle + denominator->height() / 2});
    for (const auto& number : {numerator, denominator})
        record(SymbolKind::TIME, nullptr, &staff, target.addChild(number));
    return width;
}

std::shared_ptr<DisplayNode> TimeSigEngraver::makeNumber(int number) const
{
    auto digits = makeNode<DisplayNode>();
    double width = 0;
    for (const char digit : numberText(number)) {
        // The glyph is looked up by a name built from the digit, so 12 asks for Time1Glyph and
        // then Time2Glyph. The digits stand side by side around y 0 of their own node, which the
        // caller places and records as one.
        const auto glyph = _glyphLib.getGlyph(std::string("Time") + digit + "Glyph");
        placeFromLeft(*glyph, width, 0);
        width += digits->addChild(glyph).width();
    }
    return digits;
}

} // namespace velmora::notation
