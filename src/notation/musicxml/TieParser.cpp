#include "notation/musicxml/TieParser.h"

namespace velmora::notation {

using namespace XMLUtil;

void TieParser::parse(const NoteElement& element, NoteModel& note, int staffIndex)
{
    readTies(element, note, staffIndex);
    readGraceSlur(element, note);
}

void TieParser::readTies(const NoteElement& element, NoteModel& note, int staffIndex)
{
    const XmlElement stopping = element.findNotation("tied", "stop");
    const XmlElement starting = element.findNotation("tied", "start");
    if (!note.pitch || (!stopping && !starting))
        return;
    OpenTie& open = _state.open.ties[{note.pitch->octave, note.pitch->keyStep, note.chord->voiceIndex, staffIndex}];
    if (stopping)
        stop(open, note);
    if (starting)
        start(open, starting, note);
}

void TieParser::readGraceSlur(const NoteElement& element, NoteModel& note)
{
    BoundedCollections& open = _state.open;
    if (open.parsingGraceNote && element.findNotation("slur", "stop")) {
        stop(open.graceSlur, note);
        open.parsingGraceNote = false;
    }
    if (const XmlElement starting = element.findNotation("slur", "start")) {
        open.parsingGraceNote = note.isGrace;
        if (note.isGrace)
            start(open.graceSlur, starting, note);
    }
}

void TieParser::start(OpenTie& open, XmlElement element, NoteModel& note)
{
    // Some editors write a chain as starts alone. A start any later belongs to a new tie, the open one having been
    // left hanging.
    const bool continues =
        open.tie && (open.lastStartedOn == note.chord || open.lastStartedOn == _measure.previousChordOfVoice);
    if (!continues)
        open = {.tie = _score.add(readTie(element, note))};
    open.lastStartedOn = note.chord;
    attach(open, note);
}

void TieParser::stop(OpenTie& open, NoteModel& note)
{
    if (!open.tie)
        return;
    open.tie->endPoint = {&note};
    attach(open, note);
    open = {};
}

void TieParser::attach(OpenTie& open, NoteModel& note)
{
    note.ties.push_back(open.tie);
    if (open.lastListedIn != &system())
        system().ties.push_back(open.tie);
    open.lastListedIn = &system();
}

TieModel TieParser::readTie(XmlElement element, NoteModel& note) const
{
    TieModel tie{.startPoint = {&note}, .isSlur = element.name() == "slur", .color = StyleParser::color(element)};
    readEnum(tie.lineType, element.attribute("line-type"));
    readEnum(tie.orientation, element.attribute("orientation"));
    readEnum(tie.placement, element.attribute("placement"));
    _state.scaler.readLength(tie.bezier.x, element.attribute("bezier-x"));
    _state.scaler.readLength(tie.bezier.y, element.attribute("bezier-y"));
    _state.scaler.readLength(tie.bezier.x2, element.attribute("bezier-x2"));
    _state.scaler.readLength(tie.bezier.y2, element.attribute("bezier-y2"));
    return tie;
}

} // namespace velmora::notation
