/*
 * Collects the marks under a note's `notations` and hangs them on its chord. A hammer-on or
 * pull-off spans two notes, so its start waits in `_state.open` until a matching end arrives, and
 * then joins the list of the system. Fingerings pass through a queue in `_state` that outlives the
 * note: reading a note adds its fingerings, and as its last step the note takes at most one from
 * the back.
 */
#include "notation/musicxml/NoteMarkParser.h"

#include "notation/musicxml/NotationUtil.h"

#include <algorithm>

namespace velmora::notation {

using namespace XMLUtil;

namespace {

std::string nameOf(const NoteModel& note)
{
    // A note without a pitch or step has no name. Otherwise alter 1 on F adds "♯" to the step,
    // while alter 2 adds nothing.
    if (!note.pitch || !note.pitch->keyStep)
        return "";
    return std::string(textOf(*note.pitch->keyStep))
        .append(NotationUtil::getAccidentalCharFromInt(note.pitch->keyAlter));
}

} // namespace

void NoteMarkParser::parse(const NoteElement& element, NoteModel& note)
{
    if (element.notations) {
        XmlElement fermata;
        for (const XmlElement notations : element.note.children("notations")) {
            for (const XmlElement mark : notations.child("articulations").children())
                if (const auto articulation = readArticulation(mark))
                    marksOf(*note.chord).articulations.push_back(*articulation);
            for (const XmlElement mark : notations.child("technical").children())
                readTechnical(mark, note);
            // Articulations and technical marks add up over all `notations`, but a chord note has
            // one fermata to give, so the first one found stays.
            if (!fermata)
                fermata = notations.child("fermata");
        }
        if (fermata)
            marksOf(*note.chord).fermata = readFermata(fermata);
    }
    // This stands outside the test for `notations` because a fingering left over from an earlier
    // note may be waiting for this one. It comes after the technical marks so that a note can take
    // the fingering it has just queued.
    takeFingering(note);
}

ChordMarksModel& NoteMarkParser::marksOf(ChordModel& chord) const
{
    if (!chord.marks)
        chord.marks = _score.add<ChordMarksModel>();
    return *chord.marks;
}

template <typename Mark>
Mark NoteMarkParser::readMark(XmlElement element) const
{
    Mark mark;
    mark.printStyle = _style.printStyle(element);
    readEnum(mark.placement, element.attribute("placement"));
    return mark;
}

std::optional<Articulation> NoteMarkParser::readArticulation(XmlElement element) const
{
    const std::string_view name = element.name();
    if (name == "accent")
        return readMark<AccentModel>(element);
    if (name == "detached-legato")
        return readMark<DetachedLegatoModel>(element);
    if (name == "spiccato")
        return readMark<SpiccatoModel>(element);
    if (name == "staccatissimo")
        return readMark<StaccatissimoModel>(element);
    if (name == "staccato")
        return readMark<StaccatoModel>(element);
    if (name == "tenuto")
        return readMark<TenutoModel>(element);
    if (name != "strong-accent")
        return std::nullopt;
    // Of the articulations read here, this is the one with a direction, taken from its `type`.
    // Names that match none of the tests give no articulation, and the caller skips them.
    auto accent = readMark<StrongAccentModel>(element);
    readEnum(accent.direction, element.attribute("type"));
    return accent;
}

void NoteMarkParser::readTechnical(XmlElement element, NoteModel& note)
{
    const std::string_view name = element.name();
    const auto bow = [&](DirectionType direction) {
        return _score.add(BowModel{readMark<TechnicalElementModel>(element), direction});
    };
    if (name == "fingering")
        queueFingering(element);
    else if (name == "up-bow")
        marksOf(*note.chord).technical.upBows.push_back(bow(DirectionType::UP));
    else if (name == "down-bow")
        marksOf(*note.chord).technical.downBows.push_back(bow(DirectionType::DOWN));
    else if (name == "hammer-on" || name == "pull-off")
        readHammerPull(element, note);
}

void NoteMarkParser::readHammerPull(XmlElement element, NoteModel& note)
{
    // The element name and the part go into the id with the number, so that a pull-off doesn't end
    // a hammer-on of the same number, nor one part's mark that of another.
    const std::string id = BoundedCollections::generateId(numberOf(element), part().id, element.name());
    if (element.attribute("type") == "start") {
        HammerPullModel* mark = _score.add(readMark<HammerPullModel>(element));
        mark->on = element.name() == "hammer-on";
        mark->startNote = &note;
        // The older mark has to leave the open ones before the new one enters under the same id.
        // It stays among the marks of its chord, but without an end note it doesn't join the
        // system's list.
        if (_state.open.hammerPulls.take(id))
            _state.warn(_measure.inThisMeasure("a " + std::string(element.name()) +
                                               " starts while another of its number is open, which is dropped."));
        _state.open.hammerPulls.add(mark, id);
        TechnicalModel& technical = marksOf(*note.chord).technical;
        (mark->on ? technical.hammerOns : technical.pullOffs).push_back(mark);
    } else if (HammerPullModel* mark = _state.open.hammerPulls.take(id)) {
        // Any `type` but "start" counts as an end. One that finds no open mark is skipped without
        // a warning.
        mark->endNote = &note;
        system().hammerPulls.push_back(mark);
    }
}

void NoteMarkParser::queueFingering(XmlElement element)
{
    FingeringModel* fingering = _score.add(readMark<FingeringModel>(element));
    fingering->text = element.text();

    std::vector<FingeringModel*>& queue = _state.pushFingerings;
    // A note takes one fingering at most and the queue isn't emptied between measures, so a
    // document with more fingerings than notes would otherwise make it grow without limit.
    if (queue.size() >= Limits::OPEN_MARKS_OF_A_KIND)
        throw EngravoParseError("Too many fingerings wait for a note.");

    // Chords are written from the bottom up, so a note name must land in the lowest mark that is left.
    const auto standsLower = [&](const FingeringModel* other) {
        return other->printStyle.position.defaultY > fingering->printStyle.position.defaultY;
    };
    // With note names the queue is kept in rising order of `defaultY`, where a larger value stands
    // lower. If 10 and 30 wait, a mark at 20 goes between them, and `takeFingering` gets 30 from
    // the back. Without note names the mark read last is taken first.
    queue.insert(_score.fingeringsAsNoteNames ? std::ranges::find_if(queue, standsLower) : queue.end(), fingering);
}

void NoteMarkParser::takeFingering(NoteModel& note)
{
    if (_state.pushFingerings.empty())
        return;
    FingeringModel* fingering = marksOf(*note.chord).technical.fingerings.emplace_back(_state.pushFingerings.back());
    _state.pushFingerings.pop_back();
    // Hiding wins over note names when both are set. The mark itself stays on the chord, with an
    // empty text.
    if (_score.hideNoteNames)
        fingering->text.clear();
    else if (_score.fingeringsAsNoteNames)
        fingering->text = nameOf(note);
}

FermataModel NoteMarkParser::readFermata(XmlElement element) const
{
    // A fermata without a `type` is upright; any other value than "upright" turns it down.
    const bool isUpright = element.attribute("type").value_or("upright") == "upright";
    return {.direction = isUpright ? DirectionType::UP : DirectionType::DOWN,
            .position = _style.position(element),
            .color = StyleParser::color(element)};
}

} // namespace velmora::notation
