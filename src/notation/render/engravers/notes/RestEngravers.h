#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

namespace RestEngraverHelper {

/// Outside the staff, a half rest needs a line to sit on and a whole rest one to hang from. Tells whether it drew one.
bool drawLegerLine(DisplayNode& target, double thickness, const NoteModel& rest, const DisplayNode& symbol);

} // namespace RestEngraverHelper

/// Draws the rests shorter than a whole note, on the slice's anchor.
class PartialMeasureRestEngraver : public ChordSliceEngraverBase {
public:
    using ChordSliceEngraverBase::ChordSliceEngraverBase;
    void render();

private:
    void drawRest(NoteModel& rest);
};

/// Centres the whole rest with which a staff opens a measure. Such a rest gets no note view.
class FullMeasureRestEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

private:
    void drawRest(const NoteModel& rest, const MeasureSliceState& measure);
};

} // namespace velmora::notation
