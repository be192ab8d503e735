#pragma once

#include "notation/model/ChordSliceModel.h"
#include "notation/model/LyricModel.h"
#include "notation/render/glyphs/IGlyphLib.h"

namespace velmora::notation {

/// How far the syllables sung on a chord slice reach to either side of its anchor, in pixels, and the gap the next
/// slice's syllables should keep after them: room for a hyphen where a word goes on.
struct LyricReach {
    double left = 0;
    double right = 0;
    double gapAfter = 0;
};

LyricReach lyricReach(const ChordSliceModel& slice, double staffSpace);

/// What a syllable wants between it and the next of its verse, in pixels: room for a hyphen where its word goes on.
double gapAfterSyllable(const LyricModel& lyric, double staffSpace);

} // namespace velmora::notation
