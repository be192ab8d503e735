#pragma once

#include "notation/render/engravers/EngraverBase.h"

#include <span>

namespace velmora::notation {

/// Draws the accidentals of a slice in columns, and makes the noteheads start after them.
class AccidentalEngraver : public ChordSliceEngraverBase {
public:
    using ChordSliceEngraverBase::ChordSliceEngraverBase;
    void render();

    /// The accidentals of those of `notes` that have one, at `scale` times their size, from the slice's x cursor on.
    void drawFor(std::span<NoteModel* const> notes, double scale = 1);

private:
    /// From the noteheads outward.
    using AccidentalColumns = std::vector<std::vector<NoteModel*>>;

    static AccidentalColumns assignColumns(std::vector<NoteModel*> notes);
    static std::vector<NoteModel*> withAccidentals(std::span<NoteModel* const> notes, const StaffModel& staff);
    std::shared_ptr<DisplayNode> drawColumns(const AccidentalColumns& columns, double scale) const;
};

} // namespace velmora::notation
