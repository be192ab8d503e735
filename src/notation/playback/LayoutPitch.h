#pragma once

#include "notation/model/NoteTypes.h"

namespace velmora::notation {

/// How a sounding pitch is written. In a key's scale the two numbers are pitch classes, elsewhere MIDI numbers.
struct LayoutPitch {
    /// The natural letter on which the note stands.
    int adjustedMidiVal = 0;
    /// The sign to draw before a played note; none when the key signature covers it.
    std::optional<AccidentalType> accidental;
    int midiVal = 0;
    /// The sharp or flat that the note has in the key's scale.
    std::optional<AccidentalType> keySigAccidental;

    bool operator==(const LayoutPitch&) const = default;
};

} // namespace velmora::notation
