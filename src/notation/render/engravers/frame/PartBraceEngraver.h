#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws the braces and brackets that join staves, side by side, and moves `curX` past them.
class PartBraceEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

    /// Pixels: how far `render` moves `curX`, the same in every system of the score.
    static double advanceOf(const ScoreModel& score);

private:
    void drawBrace(PartMetrics span, ColorModel color);
    void drawBracket(PartMetrics span, ColorModel color);
};

} // namespace velmora::notation
