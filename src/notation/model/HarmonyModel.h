/*
 * Holds a chord symbol and its optional fretboard diagram as plain data. The diagram sits by value
 * inside the chord symbol, while its notes and the font are reached through raw pointers, which
 * these types never free.
 */
#pragma once

#include "notation/model/StyleModels.h"

#include <vector>

namespace velmora::notation {

struct HarmonyFrameNoteModel {
    int string = 0;
    int fret = 0;
    /// -1 for none.
    int fingering = -1;
};

struct HarmonyFrameBarreModel {
    // Both ends may be null, so check them before use.
    HarmonyFrameNoteModel* startFrameNote = nullptr;
    HarmonyFrameNoteModel* endFrameNote = nullptr;
};

/// A fretboard diagram.
struct HarmonyFrameModel {
    ColorModel color;
    std::string firstFretLabel;
    std::vector<HarmonyFrameBarreModel> frameBarres;
    std::vector<HarmonyFrameNoteModel*> frameNotes;
    int frets = 0;
    std::optional<HAlignType> halign = HAlignType::CENTER;
    // NaN until a size is set. Test with std::isnan, as NaN equals nothing, itself included.
    double height = NaN;
    double width = NaN;
    PositionModel position;
    int strings = 0;
    std::optional<VAlignType> valign = VAlignType::MIDDLE;
};

/// A chord symbol.
struct HarmonyModel {
    bool printObject = true;
    bool printFrame = true;
    ColorModel color;
    int divisionIndex = 0;
    FontModel* font = nullptr;
    std::optional<HarmonyFrameModel> frame;
    /// Rich-text markup, in which the score's own texts are escaped.
    std::string label;
    std::optional<AboveBelowType> placement = AboveBelowType::ABOVE;
    PositionModel position;
    int staffIndex = 0;
};

} // namespace velmora::notation
