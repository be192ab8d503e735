/*
 * Splits the work between an engraver for the whole slice and one that draws the fingerings of a
 * single chord.
 */
#pragma once

#include "notation/render/engravers/marks/ArticulationEngraverHelper.h"

namespace velmora::notation {

/// Of the technical marks only fingerings are drawn.
class TechnicalEngraver : public ChordSliceEngraverBase {
public:
    using ChordSliceEngraverBase::ChordSliceEngraverBase;
    void render();
};

// Built from another chord-slice engraver, whose slice it goes on working with. Call `render` once
// for each chord.
class FingeringEngraver : public ChordSliceEngraverBase {
public:
    explicit FingeringEngraver(const ChordSliceEngraverBase& pass) : ChordSliceEngraverBase(pass) {}
    void render(const ChordModel& chord);

private:
    QPointF positionOf(const TextLine& text, const FingeringModel& fingering, const ChordModel& chord,
                       const NoteView& reference) const;

    // Built from this engraver, so it must be initialised after the base class, as member order
    // ensures.
    const ArticulationEngraverHelper _helper{*this};
};

} // namespace velmora::notation
