#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Tells where the next mark of a chord goes, in the coordinates of its slice.
class ArticulationEngraverHelper : public EngraverBase {
public:
    explicit ArticulationEngraverHelper(const EngraverBase& pass) : EngraverBase(pass) {}

    /// The middle of the notehead farthest from the flags, or else the slice's anchor.
    double getXAnchorNotePreferred(const ChordModel& chord) const;
    /// The outer edge of the staff and of all that the chord has so far.
    double getPlacementBoundary(const ChordModel& chord, bool above) const;
    /// Half a space beyond that.
    double getClearY(const ChordModel& chord, bool above) const;
};

} // namespace velmora::notation
