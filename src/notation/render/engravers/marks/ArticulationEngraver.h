#pragma once

#include "notation/render/engravers/marks/ArticulationEngraverHelper.h"

namespace velmora::notation {

/// Stacks the articulations of each chord outward on both sides, and its fermata outside those.
class ArticulationEngraver : public ChordSliceEngraverBase {
public:
    using ChordSliceEngraverBase::ChordSliceEngraverBase;
    void render();

private:
    void drawSide(const ChordModel& chord, bool above);
    void drawSingle(const ChordModel& chord, const Articulation& mark, bool above);
    void drawFermata(const ChordModel& chord);
    /// Draws a symbol whose origin is its bottom edge.
    void stack(const ChordModel& chord, const std::shared_ptr<DisplayNode>& symbol, double x, bool above);
    /// Gives a symbol whose origin is its centre one at its bottom edge.
    std::shared_ptr<DisplayNode> standing(GlyphType::Name name) const;
    /// Narrow marks on the side of the stem line up with it.
    double narrowMarkX(const ChordModel& chord, bool above) const;
    /// The space beyond the nearest staff line that is clear of the chord.
    std::optional<double> spaceForStaccato(const ChordModel& chord, bool above) const;

    const ArticulationEngraverHelper _helper{*this};
};

} // namespace velmora::notation
