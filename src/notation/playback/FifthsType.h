#pragma once

#include "notation/model/MeasureTypes.h"
#include "notation/playback/LayoutPitch.h"

#include <vector>

namespace velmora::notation {

struct Key {
    ModeType mode = ModeType::MAJOR;
    int keySignature = 0;
    /// The scale from the tonic up. A minor key ends with its raised seventh as an eighth entry.
    std::vector<LayoutPitch> pitches;
};

/// The major and minor keys from seven flats to seven sharps.
struct FifthsType {
    static const std::vector<Key> ALL_KEYS;

    /// Every other mode counts as major, and so does a signature beyond seven, which counts as seven.
    static const Key& nearestKey(std::optional<ModeType> mode, int fifths);
};

} // namespace velmora::notation
