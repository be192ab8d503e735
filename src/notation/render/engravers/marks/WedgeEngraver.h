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
    /// The right end of a hairpin that covers `extent`: before the first words that it would run into, as "smorz."
    /// after a diminuendo.
    double endBeforeWords(const QRectF& extent) const;
    /// None for a point in another system.
    std::optional<double> getX(const WedgePointModel& point) const;
    /// Midway to the next staff, or just outside the outermost, where the notes that the hairpin passes leave room;
    /// `extent` gives its ends and its widest opening.
    double getY(const StaffModel& staff, bool above, double spread, const QRectF& extent) const;
};

} // namespace velmora::notation
