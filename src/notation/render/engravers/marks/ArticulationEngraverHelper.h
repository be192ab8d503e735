#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Tells where the next mark of a chord goes, in the coordinates of its slice.
class ArticulationEngraverHelper : public EngraverBase {
public:
    explicit ArticulationEngraverHelper(const EngraverBase& pass) : EngraverBase(pass) {}

    /// The middle of the notehead farthest from the flags, or else the slice's anchor.
    double getXAnchorNotePreferred(const ChordModel& chord) const;
    /// Half a space outside both the staff and all that the chord has so far.
    double getClearY(const ChordModel& chord, bool above) const;
};

} // namespace velmora::notation
