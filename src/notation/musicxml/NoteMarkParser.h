#pragma once

#include "notation/musicxml/NoteElement.h"
#include "notation/musicxml/ParseState.h"

namespace velmora::notation {

/// Reads the articulations, technical marks and fermata that a note gives its chord.
class NoteMarkParser : MeasureElementParser {
public:
    using MeasureElementParser::MeasureElementParser;

    void parse(const NoteElement& element, NoteModel& note);

private:
    /// Made when the chord gets its first mark.
    ChordMarksModel& marksOf(ChordModel& chord) const;
    template <typename Mark>
    Mark readMark(XmlElement element) const;

    std::optional<Articulation> readArticulation(XmlElement element) const;
    void readTechnical(XmlElement element, NoteModel& note);
    void readHammerPull(XmlElement element, NoteModel& note);
    void queueFingering(XmlElement element);
    void takeFingering(NoteModel& note);
    FermataModel readFermata(XmlElement element) const;
};

} // namespace velmora::notation
