#pragma once

#include "notation/model/StyleModels.h"

#include <vector>

namespace velmora {
class TextLine;
}

namespace velmora::notation {

struct ChordModel;
struct LyricModel;

struct LyricWordModel {
    std::vector<LyricModel*> syllables;
};

/// One syllable.
struct LyricModel {
    /// The verse number; none for a lyric that does not say where in its word it stands.
    std::optional<std::string> id;
    std::string text;
    LyricWordModel* word = nullptr;
    /// An extension line starts here, and runs to `extendTo` if there is a later syllable.
    bool extend = false;
    LyricModel* extendTo = nullptr;
    std::optional<PlacementType> placement = PlacementType::BELOW;
    PositionModel position;
    FontModel* font = nullptr;
    ColorModel color;
    std::optional<HAlignType> justify = HAlignType::CENTER;
    ChordModel* chord = nullptr;
    /// Set by engraving, and owned by the view of the syllable's system.
    TextLine* textLine = nullptr;
};

} // namespace velmora::notation
