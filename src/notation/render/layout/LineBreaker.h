#pragma once

#include "notation/render/EngravoLocator.h"
#include "notation/render/glyphs/IGlyphLib.h"

namespace velmora::notation {

/// Breaks, at barlines, each system whose measures cannot all stand at their least widths on one line into systems
/// that can, filling each line before it starts the next; the last line of the piece keeps the spacing of those before
/// it, and ends short where that leaves room. The breaks that the score gives are kept, and a system that
/// fits is left as it is. It runs on each system once its chord slices are drawn and measured, and before anything is
/// drawn that belongs to the system as a whole: what belongs to a system then follows the new breaks as it follows the
/// given ones.
class LineBreaker {
public:
    LineBreaker(ScoreModel& score, EngravoLocator& locator, IGlyphLib& glyphLib)
        : _score(score), _locator(locator), _glyphLib(glyphLib)
    {}

    /// Breaks `system`, one of the score's, where it does not fit: the lines after its first come after it in the
    /// score's systems, which are numbered again. Returns those lines, in order; each still needs a view.
    std::vector<SystemModel*> breakSystem(SystemModel& system);

private:
    /// The measures of one system, as the lines they fill.
    struct Breaks {
        std::vector<std::vector<MeasureSliceModel*>> lines;
        /// Pixels that the last line leaves free at its end, where it is the end of the piece.
        double lastLineRoomLeft = 0;
    };

    Breaks linesOf(SystemModel& system, const MeasureSliceModel* nextLineStart);
    /// Pixels: the room on the line for measures, after the system's margins and braces.
    double measureRoom(const SystemLayoutModel& layout) const;
    std::vector<SystemModel*> split(SystemModel& system, Breaks breaks);
    /// Hands the symbols recorded for checking the layout to the lines that now hold their measures.
    void moveSymbols(const SystemModel& system);

    ScoreModel& _score;
    EngravoLocator& _locator;
    IGlyphLib& _glyphLib;
};

} // namespace velmora::notation
