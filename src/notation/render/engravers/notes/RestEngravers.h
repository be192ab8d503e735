#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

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
