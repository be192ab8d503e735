#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws every beam group that begins in the system, with the stems of its chords.
class BeamEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

private:
    /// Those of the group that have a notehead in this system.
    std::vector<ChordModel*> drawnChords(const BeamGroupModel& group) const;
};

} // namespace velmora::notation
