#pragma once

#include "notation/model/MeasureTypes.h"

/// The spelling of chord symbols and note names.
namespace velmora::notation::NotationUtil {

/// Empty for anything but a single sharp or flat.
std::string_view getAccidentalCharFromInt(int alter, bool plusMinus = false);
std::string_view getStringFromChordKindType(ChordKindType kind, bool useSymbols = false);

} // namespace velmora::notation::NotationUtil
