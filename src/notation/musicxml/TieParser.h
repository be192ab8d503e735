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
    void start(OpenTie& open, XmlElement element, NoteModel& note);
    void stop(OpenTie& open, NoteModel& note);
    void attach(OpenTie& open, NoteModel& note);
    TieModel readTie(XmlElement element, NoteModel& note) const;
};

} // namespace velmora::notation
