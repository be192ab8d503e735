#include "notation/playback/FifthsType.h"

#include "notation/playback/PitchesType.h"

#include <algorithm>
#include <cstdlib>

namespace velmora::notation {

namespace {

constexpr int MOST_FIFTHS = 7;
constexpr int KEYS_PER_MODE = 2 * MOST_FIFTHS + 1;

/// The note that lies so many fifths above C: F is -1, F sharp 6, B flat -2.
LayoutPitch spell(int fifths)
{
    constexpr int PLACE_OF_C = 8;
    return PitchesType::BY_FIFTHS[PLACE_OF_C + fifths];
}

Key makeKey(ModeType mode, int signature)
{
    // The degrees of the scale, in fifths from the major tonic of the same signature.
    static constexpr std::array MAJOR{0, 2, 4, -1, 1, 3, 5};
    static constexpr std::array MINOR{3, 5, 0, 2, 4, -1, 1};
    static constexpr int RAISED_SEVENTH = 8;

    Key key{mode, signature};
    for (const int degree : mode == ModeType::MINOR ? MINOR : MAJOR)
        key.pitches.push_back(spell(signature + degree));
    if (mode == ModeType::MINOR) {
        LayoutPitch& raised = key.pitches.emplace_back(spell(signature + RAISED_SEVENTH));
        raised.accidental = raised.accidental.value_or(AccidentalType::NATURAL);
    }
    return key;
}

} // namespace

const std::vector<Key> FifthsType::ALL_KEYS = [] {
    std::vector<Key> keys;
    for (const ModeType mode : {ModeType::MAJOR, ModeType::MINOR})
        for (int signature = -MOST_FIFTHS; signature <= MOST_FIFTHS; ++signature)
            keys.push_back(makeKey(mode, signature));
    return keys;
}();

const Key& FifthsType::nearestKey(std::optional<ModeType> mode, int fifths)
{
    const bool known = std::abs(fifths) <= MOST_FIFTHS;
    return ALL_KEYS[(known && mode == ModeType::MINOR ? KEYS_PER_MODE : 0) +
                    std::clamp(fifths, -MOST_FIFTHS, MOST_FIFTHS) + MOST_FIFTHS];
}

} // namespace velmora::notation
