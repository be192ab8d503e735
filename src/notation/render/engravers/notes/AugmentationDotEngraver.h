#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws the dots of notes and rests, always in a space and never two rows in the same one.
class AugmentationDotEngraver : public ChordSliceEngraverBase {
public:
    using ChordSliceEngraverBase::ChordSliceEngraverBase;
    void render();

private:
    struct DotRow {
        const NoteModel* note;
        double space;
    };

    static void chooseSpaces(const ChordModel& chord, bool upFirst, std::vector<DotRow>& rows);
    /// Returns the x after the last dot.
    double drawRow(const DotRow& row, double x);
};

} // namespace velmora::notation
