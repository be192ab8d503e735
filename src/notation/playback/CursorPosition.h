#pragma once

#include "notation/playback/SystemViewPoint.h"

namespace velmora::notation {

struct ChordSliceModel;

/// A stop of the play cursor.
struct CursorPosition : SystemViewPoint {
    /// The attack, or the printed rest on a beat, that begins here; null on a plain beat. It lives as long as `system`.
    ChordSliceModel* chordSlice = nullptr;
};

/// The stops with a chord slice around a time, in unadjusted milliseconds. Good until the next render completes.
struct ChordMillisBounds {
    ChordSliceModel* previousChordSlice = nullptr;
    double previousChordSliceMillis = 0;
    /// Null after the last one, and the time is then where the previous slice ends.
    ChordSliceModel* nextChordSlice = nullptr;
    double nextChordSliceMillis = 0;
};

} // namespace velmora::notation
