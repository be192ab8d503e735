#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws hairpins. One that is broken by a line break stays partly open there.
class WedgeEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

private:
    void renderWedge(const WedgeModel& wedge, const StaffModel& staff);
    /// None for a point in another system.
    std::optional<double> getX(const WedgePointModel& point) const;
    /// Midway to the next staff, or just outside the outermost.
    double getY(const StaffModel& staff, bool above, double spread) const;
};

} // namespace velmora::notation
