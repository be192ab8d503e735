#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws the number of each tuplet, and a bracket unless a beam already shows which notes belong to it.
class TupletEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

private:
    struct TupletAttributes;

    void renderTuplet(const TupletModel& model);
    void determinePlacementAndBracket(TupletAttributes& tuplet) const;
    void determinePosition(TupletAttributes& tuplet) const;
    void determineNumeral(TupletAttributes& tuplet);
    void drawBracket(const TupletAttributes& tuplet);

    bool hasFingering(const TupletAttributes& tuplet, bool above) const;
    const NoteView* headByFlags(const ChordModel& chord) const;
    /// In the system view; the notehead stands in for a missing stem.
    QPointF stemTip(const ChordModel& chord) const;
    /// Moves a y outward until it is a staff space from the staff.
    double clearOfStaff(const TupletAttributes& tuplet, double y) const;
};

} // namespace velmora::notation
