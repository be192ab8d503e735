#pragma once

#include "notation/render/engravers/EngraverBase.h"

#include <functional>

namespace velmora::notation {

/// Draws the clef and key changes inside a measure.
class ChordSliceMetaEngraver : public ChordSliceEngraverBase {
public:
    using ChordSliceEngraverBase::ChordSliceEngraverBase;
    void render();

private:
    /// Draws the change on each staff that brings it, and gives the widest with the gap after it.
    double drawChanges(double x, bool ChordModel::*change,
                       const std::function<double(const ChordModel&, double)>& draw);
};

} // namespace velmora::notation
