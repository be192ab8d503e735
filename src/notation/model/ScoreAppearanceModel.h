#pragma once

#include "notation/model/StyleModels.h"

namespace velmora::notation {

struct PageLayoutModel {
    double pageHeight = 792;
    double pageWidth = 612;
    double pageLeftMargin = 36;
    double pageRightMargin = 36;
    double pageBottomMargin = 36;
    double pageTopMargin = 36;
};

struct SystemLayoutModel {
    double leftMargin = 0;
    double rightMargin = 0;
    double systemDistance = 130;
    double topSystemDistance = 70;
};

struct StaffLayoutModel {
    /// The gap between two staves of a part, and after its last.
    double staffDistance = 45.5;
};

/// How the whole score looks. Lengths, here and in the layouts, are pixels.
struct ScoreAppearanceModel {
    static constexpr double THIN_LINE = 0.7487;

    double staffLineSpace = THIN_LINE;
    double beamLineThickness = 5;
    double bracketLineThickness = THIN_LINE;
    double dashesLineThickness = THIN_LINE;
    double enclosureLineThickness = THIN_LINE;
    double endingLineThickness = THIN_LINE;
    double extendLineThickness = THIN_LINE;
    double heavyBarlineLineThickness = 5;
    double legerLineThickness = THIN_LINE;
    double lightBarlineLineThickness = THIN_LINE;
    double octaveShiftLineThickness = THIN_LINE;
    double pedalLineThickness = THIN_LINE;
    double slurMiddleLineThickness = THIN_LINE;
    double slurTipLineThickness = THIN_LINE;
    double staffLineThickness = THIN_LINE;
    double stemLineThickness = THIN_LINE;
    double tieMiddleLineThickness = 1.25;
    double tupletBracketLineThickness = THIN_LINE;
    double wedgeLineThickness = 1.4583;
    /// Fractions of the full size.
    double cueNotePercentSize = 0.66;
    double graceNotePercentSize = 0.66;

    FontModel lyricFont;
    FontModel musicFont;
    FontModel wordFont;
    FontModel harmonyFont{.fontFamily = "FreeSerif"};
    FontModel fingeringFont{.fontFamily = "FreeSerif", .size = 10};

    PageLayoutModel pageLayout;
    /// Systems and parts point at these two until the score gives them layouts of their own.
    SystemLayoutModel systemLayout;
    StaffLayoutModel staffLayout;

    /// Chord symbols follow the size of words.
    void setWordFont(FontModel font)
    {
        harmonyFont.size = font.fontSize();
        wordFont = std::move(font);
    }
};

} // namespace velmora::notation
