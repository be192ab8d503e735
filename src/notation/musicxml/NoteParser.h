#pragma once

#include "notation/musicxml/NoteElement.h"
#include "notation/musicxml/ParseState.h"

namespace velmora::notation {

/// Reads a note or rest and places it in its chord and chord slice.
class NoteParser : MeasureElementParser {
public:
    using MeasureElementParser::MeasureElementParser;

    void parse(const NoteElement& element);
    /// Gives a measure that has no notes something to span: an unprinted rest on the first staff.
    void addHiddenRest(int duration);

private:
    double readDuration(XmlElement element) const;
    void openChord(const NoteElement& element, double duration);
    ChordModel& addChord(int division, int duration);
    static void readAccidental(const NoteElement& element, NoteModel& note);
};

} // namespace velmora::notation
