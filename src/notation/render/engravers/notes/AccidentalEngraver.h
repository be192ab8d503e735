#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws the accidentals of a slice in columns, and makes the noteheads start after them.
class AccidentalEngraver : public ChordSliceEngraverBase {
public:
    using ChordSliceEngraverBase::ChordSliceEngraverBase;
    void render();

private:
    /// From the noteheads outward.
    using AccidentalColumns = std::vector<std::vector<NoteModel*>>;

    static AccidentalColumns assignColumns(std::vector<NoteModel*> notes);
    std::vector<NoteModel*> notesWithAccidentals(const StaffModel& staff) const;
    std::shared_ptr<DisplayNode> drawColumns(const AccidentalColumns& columns) const;
};

} // namespace velmora::notation
