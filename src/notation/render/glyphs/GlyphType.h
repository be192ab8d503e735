/*
 * Gives glyphs the string names that link the code choosing a symbol with the outline that draws
 * it. Conversion functions such as those for rests and accidentals return these names, and the
 * table in GlyphPictures.cpp uses them as keys. The two sides are joined by nothing but the text,
 * so a new name needs an entry in that table as well. The names are views of string literals,
 * which live as long as the program, so they can be copied and stored freely.
 */
#pragma once

#include <string_view>

namespace velmora::notation {

/// The names by which the glyph library knows its pictures.
struct GlyphType final {
    using Name = std::string_view;

    // Centred on y 0, so other glyphs can be placed by their distance from the middle of the
    // staff.
    static constexpr Name STAFF = "StaffGlyph";

    // The treble, bass and C clefs keep the font's baseline as y 0, so they have to be placed on
    // the staff line they belong to, not at the middle of their outline.
    static constexpr Name CLEF_TREBLE = "ClefTrebleGlyph";
    static constexpr Name CLEF_TREBLE_8ABOVE = "ClefTreble8AboveGlyph";
    static constexpr Name CLEF_TREBLE_8BELOW = "ClefTreble8BelowGlyph";
    static constexpr Name CLEF_BASS = "ClefBassGlyph";
    static constexpr Name CLEF_BASS_8ABOVE = "ClefBass8AboveGlyph";
    static constexpr Name CLEF_BASS_8BELOW = "ClefBass8BelowGlyph";
    static constexpr Name CLEF_TREBLE_15ABOVE = "ClefTreble15AboveGlyph";
    static constexpr Name CLEF_TREBLE_15BELOW = "ClefTreble15BelowGlyph";
    // The 22 clefs are put together from the plain clef and a small figure, while those with 8 and
    // 15 come ready-made from the font. Their figure stands a quarter of a staff space from the
    // clef.
    static constexpr Name CLEF_TREBLE_22ABOVE = "ClefTreble22AboveGlyph";
    static constexpr Name CLEF_TREBLE_22BELOW = "ClefTreble22BelowGlyph";
    static constexpr Name CLEF_BASS_15ABOVE = "ClefBass15AboveGlyph";
    static constexpr Name CLEF_BASS_15BELOW = "ClefBass15BelowGlyph";
    static constexpr Name CLEF_BASS_22ABOVE = "ClefBass22AboveGlyph";
    static constexpr Name CLEF_BASS_22BELOW = "ClefBass22BelowGlyph";
    static constexpr Name CLEF_C = "ClefCGlyph";
    // Unlike the pitched clefs, the neutral ones are centred vertically, so they belong on the
    // middle of the staff.
    static constexpr Name CLEF_NEUTRAL = "ClefNeutralGlyph";
    static constexpr Name CLEF_NEUTRAL_SQUARE = "ClefNeutralSquareGlyph";
    // The outline of CLEF_NEUTRAL at twice the height and the same width.
    static constexpr Name CLEF_NEUTRAL_TALL = "ClefNeutralTallGlyph";

    // The five plain heads from here to NOTEHEAD_QUARTER are the ones getGlyphNameForNoteType
    // returns. Other shapes have to be chosen elsewhere.
    static constexpr Name NOTEHEAD_QUADRUPLE_WHOLE = "NoteheadQuadrupleWholeGlyph";
    static constexpr Name NOTEHEAD_DOUBLE_WHOLE = "NoteheadDoubleWholeGlyph";
    static constexpr Name NOTEHEAD_WHOLE = "NoteheadWholeGlyph";
    static constexpr Name NOTEHEAD_HALF = "NoteheadHalfGlyph";
    // Also stands for every duration shorter than a quarter, as flags and beams tell those apart.
    static constexpr Name NOTEHEAD_QUARTER = "NoteheadQuarterGlyph";
    static constexpr Name NOTEHEAD_DIAMOND_WHOLE = "NoteheadDiamondWholeGlyph";
    static constexpr Name NOTEHEAD_DIAMOND_HALF = "NoteheadDiamondHalfGlyph";
    static constexpr Name NOTEHEAD_DIAMOND_QUARTER = "NoteheadDiamondQuarterGlyph";
    static constexpr Name NOTEHEAD_TRIANGLE_WHOLE = "NoteheadTriangleWholeGlyph";
    static constexpr Name NOTEHEAD_TRIANGLE_HALF = "NoteheadTriangleHalfGlyph";
    static constexpr Name NOTEHEAD_TRIANGLE_QUARTER = "NoteheadTriangleQuarterGlyph";
    static constexpr Name NOTEHEAD_TRIANGLE_DOWN_HALF = "NoteheadTriangleDownHalfGlyph";
    static constexpr Name NOTEHEAD_TRIANGLE_DOWN_QUARTER = "NoteheadTriangleDownQuarterGlyph";
    // The same outline as the half-note square, widened by 1.3 to tell them apart: a half-note
    // square 10 wide gives a whole-note one 13 wide of equal height.
    static constexpr Name NOTEHEAD_SQUARE_WHOLE = "NoteheadSquareWholeGlyph";
    static constexpr Name NOTEHEAD_SQUARE_HALF = "NoteheadSquareHalfGlyph";
    static constexpr Name NOTEHEAD_SQUARE_QUARTER = "NoteheadSquareQuarterGlyph";
    static constexpr Name NOTEHEAD_CROSS_WHOLE = "NoteheadCrossWholeGlyph";
    static constexpr Name NOTEHEAD_CROSS_HALF = "NoteheadCrossHalfGlyph";
    static constexpr Name NOTEHEAD_CROSS_QUARTER = "NoteheadCrossQuarterGlyph";
    static constexpr Name NOTEHEAD_XQUARTER = "NoteheadXQuarterGlyph";
    static constexpr Name NOTEHEAD_SLASH_QUARTER = "NoteheadSlashQuarterGlyph";
    static constexpr Name NOTEHEAD_SLASH_STEEP_QUARTER = "NoteheadSlashSteepQuarterGlyph";
    static constexpr Name NOTEHEAD_DIAMOND_BIG = "NoteheadDiamondBigGlyph";
    static constexpr Name NOTEHEAD_DIAMOND_STRAIGHT = "NoteheadDiamondStraightGlyph";
    static constexpr Name NOTEHEAD_TRIANGLE_DOWN_LEFT = "NoteheadTriangleDownLeftGlyph";
    static constexpr Name NOTEHEAD_TRIANGLE_DOWN_RIGHT = "NoteheadTriangleDownRightGlyph";
    // The three circle sizes are one outline at 0.7, 1 and 1.5 times its size. If the medium one
    // is 10 wide, the others are 7 and 15.
    static constexpr Name NOTEHEAD_CIRCLE_SMALL = "NoteheadCircleSmallGlyph";
    static constexpr Name NOTEHEAD_CIRCLE_MEDIUM = "NoteheadCircleMediumGlyph";
    static constexpr Name NOTEHEAD_CIRCLE_LARGE = "NoteheadCircleLargeGlyph";
    static constexpr Name NOTEHEAD_CIRCLE_SLASH = "NoteheadCircleSlashGlyph";
    static constexpr Name NOTEHEAD_CIRCLE_X = "NoteheadCircleXGlyph";

    static constexpr Name REST_DOUBLE_WHOLE = "RestDoubleWholeGlyph";
    // Its top edge lies one staff space above its origin. Placed at the middle line like the other
    // rests, it hangs from the line above; placed on that line itself, it would be a space too
    // high.
    static constexpr Name REST_WHOLE = "RestWholeGlyph";
    static constexpr Name REST_HALF = "RestHalfGlyph";
    static constexpr Name REST_QUARTER = "RestQuarterGlyph";
    static constexpr Name REST_8TH = "Rest8thGlyph";
    static constexpr Name REST_16TH = "Rest16thGlyph";
    static constexpr Name REST_32ND = "Rest32ndGlyph";
    static constexpr Name REST_64TH = "Rest64thGlyph";
    // Also the fallback of getGlyphNameForRestType, so seeing it in a score may mean that the type
    // was absent or had no rest of its own.
    static constexpr Name REST_128TH = "Rest128thGlyph";

    static constexpr Name REPEAT_MEASURE_SINGLE = "RepeatMeasureSingleGlyph";
    static constexpr Name REPEAT_MEASURE_DOUBLE = "RepeatMeasureDoubleGlyph";
    static constexpr Name REPEAT_BEAT = "RepeatBeatGlyph";
    static constexpr Name EQUALS = "EqualsGlyph";
    // One picture made of a note and an equals sign at 0.7 of its size, 4 units apart, ready to be
    // followed by a tempo figure.
    static constexpr Name QUARTER_EQUALS = "QuarterEqualsGlyph";

    static constexpr Name HEEL = "HeelGlyph";
    static constexpr Name TOE = "ToeGlyph";
    static constexpr Name STOPPED = "StoppedGlyph";

    // Flags have their origin a staff space away from the end of the stem, so the drawing code
    // must allow for that distance. The DOWN flags are mirrored UP shapes, with the offset on the
    // other side.
    static constexpr Name FLAG_8TH_LONG_UP = "Flag8thLongUpGlyph";
    static constexpr Name FLAG_8TH_MEDIUM_UP = "Flag8thMediumUpGlyph";
    static constexpr Name FLAG_8TH_SHORT_UP = "Flag8thShortUpGlyph";
    // The short flag squeezed to 0.7 of its height at full width, so both line up on the same
    // stem.
    static constexpr Name FLAG_8TH_EXTRA_SHORT_UP = "Flag8thExtraShortUpGlyph";
    static constexpr Name FLAG_8TH_LONG_DOWN = "Flag8thLongDownGlyph";
    // Has an outline of its own in the font and is not a squeezed form of the long flag.
    static constexpr Name FLAG_8TH_MEDIUM_DOWN = "Flag8thMediumDownGlyph";
    static constexpr Name FLAG_8TH_SHORT_DOWN = "Flag8thShortDownGlyph";
    static constexpr Name FLAG_8TH_EXTRA_SHORT_DOWN = "Flag8thExtraShortDownGlyph";
    // LONG and MEDIUM sixteenth flags share one picture in each direction, so choosing between
    // them does not change what is drawn.
    static constexpr Name FLAG_16TH_LONG_UP = "Flag16thLongUpGlyph";
    static constexpr Name FLAG_16TH_MEDIUM_UP = "Flag16thMediumUpGlyph";
    static constexpr Name FLAG_16TH_LONG_DOWN = "Flag16thLongDownGlyph";
    static constexpr Name FLAG_16TH_MEDIUM_DOWN = "Flag16thMediumDownGlyph";

    static constexpr Name AUGMENTATION_DOT = "AugmentationDotGlyph";
    // The same dot with its centre half a staff space below the origin, which moves it from a line
    // into the space beneath.
    static constexpr Name AUGMENTATION_DOT_DOWN = "AugmentationDotDownGlyph";
    // Two dots in one picture, half a staff space above and below the origin and so one full space
    // apart. There is no dot at the origin itself.
    static constexpr Name AUGMENTATION_DOT_PAIR = "AugmentationDotPairGlyph";

    // Accents, tenutos and marcatos have their lowest edge on y 0, those marked BELOW included. A
    // mark placed under a note therefore reaches up from its position by its full height, and the
    // distance to the note must allow for that.
    static constexpr Name ACCENT = "AccentGlyph";
    static constexpr Name ACCENT_STACCATO_ABOVE = "AccentStaccatoAboveGlyph";
    static constexpr Name ACCENT_STACCATO_BELOW = "AccentStaccatoBelowGlyph";
    static constexpr Name ACCENT_TENUTO_ABOVE = "AccentTenutoAboveGlyph";
    static constexpr Name ACCENT_TENUTO_BELOW = "AccentTenutoBelowGlyph";
    static constexpr Name TENUTO = "TenutoGlyph";
    static constexpr Name TENUTO_STACCATO_ABOVE = "TenutoStaccatoAboveGlyph";
    static constexpr Name TENUTO_STACCATO_BELOW = "TenutoStaccatoBelowGlyph";
    static constexpr Name MARCATO_ABOVE = "MarcatoAboveGlyph";
    static constexpr Name MARCATO_BELOW = "MarcatoBelowGlyph";
    static constexpr Name MARCATO_STACCATO_ABOVE = "MarcatoStaccatoAboveGlyph";
    static constexpr Name MARCATO_STACCATO_BELOW = "MarcatoStaccatoBelowGlyph";
    static constexpr Name STACCATISSIMO_ABOVE = "StaccatissimoAboveGlyph";
    static constexpr Name STACCATISSIMO_BELOW = "StaccatissimoBelowGlyph";
    static constexpr Name STACCATISSIMO_2ABOVE = "Staccatissimo2AboveGlyph";
    static constexpr Name STACCATISSIMO_2BELOW = "Staccatissimo2BelowGlyph";

    // Breath mark and caesura keep the font's baseline as their origin, so they are not centred on
    // the position given to them.
    static constexpr Name BREAK_BREATH_MARK = "BreakBreathMarkGlyph";
    static constexpr Name BREAK_CAESURA = "BreakCaesuraGlyph";

    static constexpr Name OCTAVE_8 = "Octave8Glyph";
    static constexpr Name OCTAVE_8VA = "Octave8vaGlyph";
    static constexpr Name OCTAVE_8VB = "Octave8vbGlyph";
    static constexpr Name OCTAVE_15 = "Octave15Glyph";
    static constexpr Name OCTAVE_15MA = "Octave15maGlyph";
    static constexpr Name OCTAVE_15MB = "Octave15mbGlyph";

    static constexpr Name CHECK = "CheckGlyph";
    static constexpr Name TRILL = "TrillGlyph";
    static constexpr Name PED = "PedGlyph";
    static constexpr Name ASTERISK = "AsteriskGlyph";
    static constexpr Name SEGNO = "SegnoGlyph";
    static constexpr Name CODA = "CodaGlyph";
    static constexpr Name BOW_UP = "BowUpGlyph";
    static constexpr Name BOW_DOWN = "BowDownGlyph";

    static constexpr Name SHARP = "SharpGlyph";
    static constexpr Name SHARP_PAREN = "SharpParenGlyph";
    // Small accidentals are the full-size outline at 0.7 in both directions, scaled about the
    // baseline, so they stay level with the same note.
    static constexpr Name SHARP_SMALL = "SharpSmallGlyph";
    // Shrunk after the parentheses were added, so these are small too and stand closer: the gap of
    // 1 becomes 0.7.
    static constexpr Name SHARP_SMALL_PAREN = "SharpSmallParenGlyph";
    static constexpr Name SHARP_DOUBLE = "SharpDoubleGlyph";
    static constexpr Name SHARP_DOUBLE_PAREN = "SharpDoubleParenGlyph";
    static constexpr Name SHARP_DOUBLE_SMALL_PAREN = "SharpDoubleSmallParenGlyph";
    // Has the same picture as QUARTER_SHARP. It does not belong to the numbered series further
    // down.
    static constexpr Name SHARP_4 = "Sharp4Glyph";
    static constexpr Name FLAT = "FlatGlyph";
    static constexpr Name FLAT_PAREN = "FlatParenGlyph";
    static constexpr Name FLAT_SMALL = "FlatSmallGlyph";
    static constexpr Name FLAT_SMALL_PAREN = "FlatSmallParenGlyph";
    static constexpr Name FLAT_DOUBLE = "FlatDoubleGlyph";
    static constexpr Name NATURAL = "NaturalGlyph";
    static constexpr Name NATURAL_PAREN = "NaturalParenGlyph";
    static constexpr Name NATURAL_SMALL = "NaturalSmallGlyph";
    static constexpr Name NATURAL_SMALL_PAREN = "NaturalSmallParenGlyph";
    static constexpr Name PAREN_LEFT = "ParenLeftGlyph";
    static constexpr Name PAREN_RIGHT = "ParenRightGlyph";
    // An empty pair of parentheses, 1.5 staff spaces apart between their facing edges. It suits a
    // sign drawn separately; the names ending in PAREN already hold both.
    static constexpr Name PAREN_BOTH = "ParenBothGlyph";

    // Microtonal and other accidentals that MusicXML names.
    static constexpr Name NATURAL_SHARP = "NaturalSharpGlyph";
    // This group is reached through getGlyphNameForAccidentalType, which maps one accidental type
    // to each of these names.
    static constexpr Name NATURAL_FLAT = "NaturalFlatGlyph";
    static constexpr Name QUARTER_FLAT = "QuarterFlatGlyph";
    static constexpr Name QUARTER_SHARP = "QuarterSharpGlyph";
    static constexpr Name THREE_QUARTERS_FLAT = "ThreeQuartersFlatGlyph";
    static constexpr Name THREE_QUARTERS_SHARP = "ThreeQuartersSharpGlyph";
    static constexpr Name SHARP_DOWN = "SharpDownGlyph";
    static constexpr Name SHARP_UP = "SharpUpGlyph";
    static constexpr Name NATURAL_DOWN = "NaturalDownGlyph";
    static constexpr Name NATURAL_UP = "NaturalUpGlyph";
    static constexpr Name FLAT_DOWN = "FlatDownGlyph";
    static constexpr Name FLAT_UP = "FlatUpGlyph";
    // The matching accidental types put the words in another order: DOUBLE_SHARP_DOWN leads here,
    // and FLAT_FLAT_DOWN leads to FLAT_DOUBLE_DOWN.
    static constexpr Name SHARP_DOUBLE_DOWN = "SharpDoubleDownGlyph";
    static constexpr Name SHARP_DOUBLE_UP = "SharpDoubleUpGlyph";
    static constexpr Name FLAT_DOUBLE_DOWN = "FlatDoubleDownGlyph";
    static constexpr Name FLAT_DOUBLE_UP = "FlatDoubleUpGlyph";
    static constexpr Name ARROW_DOWN = "ArrowDownGlyph";
    static constexpr Name ARROW_UP = "ArrowUpGlyph";
    static constexpr Name SHARP_TRIPLE = "SharpTripleGlyph";
    static constexpr Name FLAT_TRIPLE = "FlatTripleGlyph";
    static constexpr Name SLASH_QUARTER_SHARP = "SlashQuarterSharpGlyph";
    static constexpr Name SLASH_SHARP = "SlashSharpGlyph";
    static constexpr Name SLASH_FLAT = "SlashFlatGlyph";
    static constexpr Name DOUBLE_SLASH_FLAT = "DoubleSlashFlatGlyph";
    // The numbers follow those of the accidental types, which is why the sharps go from 3 to 5
    // while the flats run from 1 to 4.
    static constexpr Name SHARP_1 = "Sharp1Glyph";
    static constexpr Name SHARP_2 = "Sharp2Glyph";
    static constexpr Name SHARP_3 = "Sharp3Glyph";
    static constexpr Name SHARP_5 = "Sharp5Glyph";
    static constexpr Name FLAT_1 = "Flat1Glyph";
    static constexpr Name FLAT_2 = "Flat2Glyph";
    static constexpr Name FLAT_3 = "Flat3Glyph";
    static constexpr Name FLAT_4 = "Flat4Glyph";
    static constexpr Name SORI = "SoriGlyph";
    static constexpr Name KORON = "KoronGlyph";

    // The strings of the dynamics begin with a small letter, unlike the other names. Keys are
    // compared exactly, so a name built from text must keep that case.
    static constexpr Name PPPP = "ppppGlyph";
    static constexpr Name PPP = "pppGlyph";
    static constexpr Name PP = "ppGlyph";
    static constexpr Name P = "pGlyph";
    static constexpr Name MP = "mpGlyph";
    static constexpr Name MF = "mfGlyph";
    static constexpr Name F = "fGlyph";
    static constexpr Name FF = "ffGlyph";
    static constexpr Name FFF = "fffGlyph";
    static constexpr Name FFFF = "ffffGlyph";
    static constexpr Name FP = "fpGlyph";
    static constexpr Name SF = "sfGlyph";
    static constexpr Name FZ = "fzGlyph";
    static constexpr Name SFP = "sfpGlyph";
    static constexpr Name SFPP = "sfppGlyph";
    static constexpr Name SFZ = "sfzGlyph";
    static constexpr Name SFFZ = "sffzGlyph";
    static constexpr Name M = "mGlyph";
    static constexpr Name Z = "zGlyph";
    static constexpr Name S = "sGlyph";
    static constexpr Name R = "rGlyph";

    // Both barlines are centred on y 0, like the staff, so they share its vertical position.
    static constexpr Name BARLINE = "BarlineGlyph";
    static constexpr Name BARLINE_DASHED = "BarlineDashedGlyph";

    // The two fermatas lie on opposite sides of their origin: this one stands on it and the other
    // hangs from it. The same distance from the staff therefore works above and below.
    static constexpr Name FERMATA_ABOVE = "FermataAboveGlyph";
    static constexpr Name FERMATA_BELOW = "FermataBelowGlyph";

    // Plain figures keep the font's size and baseline. They are a separate set from the TIME
    // digits, which are stretched and centred, and the two cannot stand in for each other.
    static constexpr Name NUMBER_0 = "Number0Glyph";
    static constexpr Name NUMBER_1 = "Number1Glyph";
    static constexpr Name NUMBER_2 = "Number2Glyph";
    static constexpr Name NUMBER_3 = "Number3Glyph";
    static constexpr Name NUMBER_4 = "Number4Glyph";
    static constexpr Name NUMBER_5 = "Number5Glyph";
    static constexpr Name NUMBER_6 = "Number6Glyph";
    static constexpr Name NUMBER_7 = "Number7Glyph";
    static constexpr Name NUMBER_8 = "Number8Glyph";
    static constexpr Name NUMBER_9 = "Number9Glyph";

    // Centred on the staff but not stretched, as these signs stand alone and have no second digit
    // to meet.
    static constexpr Name TIME_COMMON = "TimeCommonGlyph";
    static constexpr Name TIME_CUT = "TimeCutGlyph";
    // Each time digit is exactly two staff spaces high and centred on its origin. Placed one space
    // above and one below the middle line, two digits meet there and fill a staff of four spaces.
    static constexpr Name TIME_0 = "Time0Glyph";
    static constexpr Name TIME_1 = "Time1Glyph";
    static constexpr Name TIME_2 = "Time2Glyph";
    static constexpr Name TIME_3 = "Time3Glyph";
    static constexpr Name TIME_4 = "Time4Glyph";
    static constexpr Name TIME_5 = "Time5Glyph";
    static constexpr Name TIME_6 = "Time6Glyph";
    static constexpr Name TIME_7 = "Time7Glyph";
    static constexpr Name TIME_8 = "Time8Glyph";
    static constexpr Name TIME_9 = "Time9Glyph";

    static constexpr Name TURN = "TurnGlyph";
    static constexpr Name MORDENT = "MordentGlyph";
    static constexpr Name MORDENT_INVERTED = "MordentInvertedGlyph";
    static constexpr Name MORDENT_INVERTED_LONG = "MordentInvertedLongGlyph";

    // The font's horizontal wiggle turned upright and centred, so its position is the middle of
    // the stretch it covers.
    static constexpr Name ARPEGGIO_SINGLE = "ArpeggioSingleGlyph";
    // Two wiggles overlapping by 2 units, so that the line does not break at the join. Pieces 20
    // long give a picture 38 high.
    static constexpr Name ARPEGGIO_DOUBLE = "ArpeggioDoubleGlyph";

    // The number counts the strokes. Each comes from the font as one glyph, so the strokes need no
    // stacking by the caller.
    static constexpr Name TREMOLO_1 = "Tremolo1Glyph";
    static constexpr Name TREMOLO_2 = "Tremolo2Glyph";
    static constexpr Name TREMOLO_3 = "Tremolo3Glyph";

    static constexpr Name GRACE_UP = "GraceUpGlyph";
    static constexpr Name GRACE_DOWN = "GraceDownGlyph";
    static constexpr Name GRACE_SLASH_UP = "GraceSlashUpGlyph";
};

} // namespace velmora::notation
