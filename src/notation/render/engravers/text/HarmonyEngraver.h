#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws chord symbols, centred on their place.
class HarmonyEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

private:
    double getXPos(const HarmonyModel& harmony, const MeasureSliceModel& measure) const;
    double getYPos(const HarmonyModel& harmony) const;

    MarksInLine _placed{TEXT_GAP * _space};
};

} // namespace velmora::notation
