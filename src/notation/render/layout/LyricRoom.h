#pragma once

#include "notation/model/LyricModel.h"
#include "notation/render/glyphs/IGlyphLib.h"
#include "notation/render/state/ChordSliceState.h"

namespace velmora::notation {

LyricReach lyricReach(const ChordSliceModel& slice, double staffSpace);

/// What a syllable wants between it and the next of its verse, in pixels: room for a hyphen where its word goes on.
double gapAfterSyllable(const LyricModel& lyric, double staffSpace);

} // namespace velmora::notation
