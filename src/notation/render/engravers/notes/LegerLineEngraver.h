/*
 * Adds leger lines to one chord slice, for visible notes that already have a view.
 */
#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

class LegerLineEngraver : public ChordSliceEngraverBase {
public:
    using ChordSliceEngraverBase::ChordSliceEngraverBase;
    void render();

private:
    void drawLegers(const NoteModel& note, const QRectF& head);
};

} // namespace velmora::notation
