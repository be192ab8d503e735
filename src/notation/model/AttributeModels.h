#pragma once

#include "notation/model/MeasureTypes.h"
#include "notation/model/StyleModels.h"

namespace velmora::notation {

/// Like keys and times, a clef is shared by every chord it governs, so a change is told by its address.
struct ClefModel {
    std::optional<ClefSymbolType> sign = ClefSymbolType::NONE;
    /// The bottom line is 1.
    int line = 0;
    std::optional<SymbolSizeType> symbolSize = SymbolSizeType::LARGE;
    int octaveChange = 0;
    PrintStyleModel printStyle;
    bool printObject = true;
};

struct KeyModel {
    int cancelledFifths = 0;
    std::optional<LeftRightType> cancelledLocation = LeftRightType::LEFT;
    /// Sharps count up, flats down.
    int fifths = 0;
    std::optional<ModeType> mode = ModeType::MAJOR;
    bool printObject = true;
    PrintStyleModel printStyle;
};

struct TimeModel {
    /// 0 for a composite such as 3+2.
    int beats = 0;
    /// Positive in a read score.
    int beatType = 0;
    std::optional<TimeSignatureSymbolType> symbol = TimeSignatureSymbolType::NORMAL;
    /// The 4/4 that stands in where the score gives no usable time. It is never drawn and never counts as a change.
    bool isAssumed = false;
};

struct TransposeModel {
    int diatonic = 0;
    int chromatic = 0;
    int octaveChange = 0;
};

} // namespace velmora::notation
