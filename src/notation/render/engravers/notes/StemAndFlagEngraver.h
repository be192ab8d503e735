#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws the stems and flags of the chords that are not beamed.
class StemAndFlagEngraver : public ChordSliceEngraverBase {
public:
    using ChordSliceEngraverBase::ChordSliceEngraverBase;
    void render();

private:
    /// Lengthens the stem for every flag beyond the second.
    void addFlags(const ChordModel& chord, int count, StemMetrics& stem);
    std::shared_ptr<DisplayNode> makeFlags(int count) const;
    double flagSpacing() const { return Glyph::STAFF_SPACE * _glyphLib.scale(); }
};

} // namespace velmora::notation
