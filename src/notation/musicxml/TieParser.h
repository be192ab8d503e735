#pragma once

#include "notation/musicxml/NoteElement.h"
#include "notation/musicxml/ParseState.h"

namespace velmora::notation {

/// Reads the ties of a note, and the slurs that start on grace notes. Other slurs are not read.
class TieParser : MeasureElementParser {
public:
    using MeasureElementParser::MeasureElementParser;

    void parse(const NoteElement& element, NoteModel& note, int staffIndex);

private:
    void readTies(const NoteElement& element, NoteModel& note, int staffIndex);
    void readGraceSlur(const NoteElement& element, NoteModel& note);
    /// The tie that a stop on this note ends; one that is not open when no tie waits for it.
    OpenTie& openTieStoppingAt(const BoundedCollections::TieId& id, const NoteModel& note);
    void start(OpenTie& open, XmlElement element, NoteModel& note);
    void stop(OpenTie& open, NoteModel& note);
    void attach(OpenTie& open, NoteModel& note);
    TieModel readTie(XmlElement element, NoteModel& note) const;
};

} // namespace velmora::notation
