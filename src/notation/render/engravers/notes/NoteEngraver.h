#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws the noteheads of a slice in up to three columns. Where voices share a staff it also turns their stems apart
/// and moves their rests out of the way.
class NoteEngraver : public ChordSliceEngraverBase {
public:
    using ChordSliceEngraverBase::ChordSliceEngraverBase;
    void render();

private:
    using Column = QVarLengthArray<NoteModel*, 16>;

    void assignColumns(const ChordModel& chord);
    void assignGraceColumns();
    void fixVoiceStems();
    void placeRest(NoteModel& rest) const;
    bool needsDisplacement(const NoteModel& note);
    void placeColumn(const Column& column, double padding = 0);
    void placeGraces();
    const NoteView& placeNote(NoteModel& note);

    /// Chord by chord as they are played: each voice's last grace chord takes the last column.
    std::vector<Column> _graces;
    /// The lower note of a second under a stem that points down.
    Column _left;
    /// Holds the rests too, though they are drawn by another pass.
    Column _center;
    Column _right;
    bool _addExtraCenterRightPadding = false;
};

} // namespace velmora::notation
