/*
 * Declares the engraver that places the dynamics of a system one after another.
 */
#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

class DynamicEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

private:
    void drawDynamic(const DynamicModel& dynamic);
    double getXPos(const DynamicModel& dynamic, const Glyph& glyph) const;
    double getYPos(const DynamicModel& dynamic, const StaffModel& staff) const;

    // Handed to `standClear` with every mark, so it has to outlast the single `drawDynamic` call.
    MarksInLine _placed{TEXT_GAP * _space};
};

} // namespace velmora::notation
