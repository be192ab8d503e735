#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws ties, and the slurs from grace notes. One that crosses a line break is drawn in two pieces, which agree on
/// their side through `TieModel::orientation`.
class TieEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

private:
    void drawTie(const TieModel& tie);
    double getLeftX(const NoteModel& start) const;
    double getRightX(const NoteModel& end, bool fromGrace) const;
    double margin(bool fromGrace) const;
};

namespace OrientationUtil {

/// Away from the stem.
OrientationType getOrientationByStemDirection(std::optional<DirectionType> direction);
/// Away from the middle of the staff.
OrientationType getOrientationByCenterStaff(const NoteModel& note);

} // namespace OrientationUtil

} // namespace velmora::notation
