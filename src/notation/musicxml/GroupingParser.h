#pragma once

#include "notation/musicxml/NoteElement.h"
#include "notation/musicxml/ParseState.h"

namespace velmora::notation {

/// Puts a note's chord into its beams and tuplets.
class GroupingParser : MeasureElementParser {
public:
    using MeasureElementParser::MeasureElementParser;

    void readBeams(const NoteElement& element, ChordModel& chord);
    void readTuplets(const NoteElement& element, ChordModel& chord);
    /// A group without a level-0 beam, such as a lone hook, cannot be drawn; its chords count as unbeamed.
    void dropHeadlessBeamGroups();

private:
    /// `group` is the one that the note has found or begun so far.
    BeamModel* readBeam(XmlElement element, const ChordModel& chord, BeamGroupModel*& group);
    OpenBeam beginBeam(XmlElement element, BeamType type, int level, BeamGroupModel*& group);
    TupletModel readTuplet(XmlElement element) const;
};

} // namespace velmora::notation
