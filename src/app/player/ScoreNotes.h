#pragma once

#include "notation/model/ChordModel.h"
#include "notation/model/NoteModel.h"

#include <functional>

namespace velmora {

// What the notes of a score ask of a pianist.

/// A note without a pitch is as good as a rest.
inline bool hasKey(const notation::NoteModel& note)
{
    return !note.isRest && note.pitch;
}

/// The clef decides, not the staff.
inline bool isLeftHanded(const notation::ChordModel& chord)
{
    return chord.clef->sign == notation::ClefSymbolType::F;
}

/// Picks out chords, such as those that the application plays for the learner.
using ChordFilter = std::function<bool(const notation::ChordModel&)>;

/// Whether the key must go down here, rather than stay down from an earlier note.
bool isAttacked(const notation::NoteModel& note);
bool startsTie(const notation::NoteModel& note);
/// The note into which this one is held, or null.
const notation::NoteModel* tiedContinuation(const notation::NoteModel& note);

} // namespace velmora
