/*
 * Pairs the starts and stops of ties, and of slurs from grace notes, across notes, measures and
 * systems. What is open waits in `_state.open`: ties by octave, key step, voice and staff, and a
 * single slot for the grace slur. `start` opens or continues a tie and `stop` ends it, and both
 * list it on the note and in the current system.
 */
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
    const BoundedCollections::TieId id{note.pitch->octave, note.pitch->keyStep, note.chord->voiceIndex, staffIndex};
    // A note inside a chain has both. The stop must free the slot first, or the start would be
    // taken as continuing the old tie and the stop would then end it.
    if (stopping)
        stop(openTieStoppingAt(id, note), note);
    if (starting)
        start(_state.open.ties[id], starting, note);
}

OpenTie& TieParser::openTieStoppingAt(const BoundedCollections::TieId& id, const NoteModel& note)
{
    std::map<BoundedCollections::TieId, OpenTie>& ties = _state.open.ties;
    if (ties[id].tie)
        return ties[id];
    // Where a line passes from one voice to another, editors tie its note into the other voice.
    const auto isEarlierOnThisKey = [&](const auto& entry) {
        const auto& [other, open] = entry;
        if (!open.tie || std::get<0>(other) != std::get<0>(id) || std::get<1>(other) != std::get<1>(id) ||
            std::get<3>(other) != std::get<3>(id))
            return false;
        // Another voice may already have been read further into this measure, so a tie counts only
        // if it started at an earlier division or in another measure.
        const ChordSliceModel& start = *open.tie->startPoint.anchorNote->chord->chordSlice;
        return start.measureSlice != &_measure.slice ||
               start.startDivisionIndex < note.chord->chordSlice->startDivisionIndex;
    };
    // Voice is the only part of the id that may differ, and the map's order makes the lowest one
    // win.
    const auto found = std::ranges::find_if(ties, isEarlierOnThisKey);
    return found != ties.end() ? found->second : ties[id];
}

void TieParser::readGraceSlur(const NoteElement& element, NoteModel& note)
{
    BoundedCollections& open = _state.open;
    if (open.parsingGraceNote && element.findNotation("slur", "stop")) {
        stop(open.graceSlur, note);
        open.parsingGraceNote = false;
    }
    if (const XmlElement starting = element.findNotation("slur", "start")) {
        // Remembers what kind of note the latest slur started on, so that the stop of an ordinary
        // slur does not end the grace slur.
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
    // Starts on three successive chords of a voice make one tie, listed on all three notes.
    // Replacing the whole entry also clears `lastListedIn`, so the new tie gets listed in its
    // system.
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
    // A tie with several notes in one system is listed there once, and again in the next system it
    // reaches.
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
