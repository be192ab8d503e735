#pragma once

#include "notation/playback/LayoutPitch.h"

#include <array>

namespace velmora::notation {

/// The spellings that scales are made of. After the letter, b is a flat, S a sharp and DS a double sharp.
struct PitchesType {
    using enum AccidentalType;

    static constexpr LayoutPitch Ab{9, FLAT, 8}, A{9, {}, 9}, AS{9, SHARP, 10};
    static constexpr LayoutPitch Bb{11, FLAT, 10}, B{11, {}, 11}, BS{11, SHARP, 0};
    static constexpr LayoutPitch Cb{0, FLAT, 11}, C{0, {}, 0}, CS{0, SHARP, 1}, CDS{0, DOUBLE_SHARP, 2};
    static constexpr LayoutPitch Db{2, FLAT, 1}, D{2, {}, 2}, DS{2, SHARP, 3};
    static constexpr LayoutPitch Eb{4, FLAT, 3}, E{4, {}, 4}, ES{4, SHARP, 5};
    static constexpr LayoutPitch Fb{5, FLAT, 4}, F{5, {}, 5}, FS{5, SHARP, 6}, FDS{5, DOUBLE_SHARP, 7};
    static constexpr LayoutPitch Gb{7, FLAT, 6}, G{7, {}, 7}, GS{7, SHARP, 8}, GDS{7, DOUBLE_SHARP, 9};

    /// Each a fifth above the one before.
    static constexpr std::array BY_FIFTHS{Fb, Cb, Gb, Db, Ab, Eb, Bb, F,  C,  G,   D,   A,
                                          E,  B,  FS, CS, GS, DS, AS, ES, BS, FDS, CDS, GDS};
};

} // namespace velmora::notation
