#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws hairpins. One that is broken by a line break stays partly open there.
class WedgeEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

    /// In staff spaces: the opening of a hairpin whose score gives none, and of a crescendo where a line break cuts it.
    static constexpr double DEFAULT_SPREAD = 1.5;
    static constexpr double BREAK_LARGE_SPREAD = 1.8;
    /// In staff spaces: what a hairpin keeps from the notes it passes and the words it runs into.
    static constexpr double INK_GAP = 0.5;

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
