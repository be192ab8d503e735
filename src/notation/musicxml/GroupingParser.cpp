/*
 * Joins chords to beams and tuplets while the notes are read. Open beams sit in the parse state as
 * stacks keyed by level, part and voice, while open tuplets sit in the measure's state and are
 * told apart by part, voice and number. A beam group belongs to the measure slice in which it was
 * begun. Headless groups are dropped only once the notes are in, since a later note can still add
 * a level-0 beam to a group.
 */
#include "notation/musicxml/GroupingParser.h"

#include <algorithm>

namespace velmora::notation {

using namespace XMLUtil;

namespace {

int levelOf(XmlElement beam)
{
    // Beam numbers count from 1 and levels from 0, so number 1 is level 0.
    const int number = toInt(numberOf(beam));
    if (number < 1 || number > Limits::BEAM_LEVELS)
        throw EngravoParseError("Invalid beam number: " + std::string(numberOf(beam)));
    return number - 1;
}

} // namespace

void GroupingParser::readBeams(const NoteElement& element, ChordModel& chord)
{
    if (!element.beam)
        return;
    BeamGroupModel* group = nullptr;
    // The notes of one chord may repeat the same beam, so a chord that is already last in the beam
    // is not added again.
    for (const XmlElement child : element.note.children("beam"))
        if (BeamModel* beam = readBeam(child, chord, group);
            beam && (beam->chords.empty() || beam->chords.back() != &chord))
            beam->chords.push_back(&chord);
    // The first note of the chord that yields a group decides; later notes leave it as it is.
    if (!chord.beamGroup)
        chord.beamGroup = group;
}

BeamModel* GroupingParser::readBeam(XmlElement element, const ChordModel& chord, BeamGroupModel*& group)
{
    const std::string_view directive = element.text();
    const int level = levelOf(element);
    if (directive == "forward hook")
        return beginBeam(element, BeamType::FORWARD_HOOK, level, group).beam;
    if (directive == "backward hook")
        return beginBeam(element, BeamType::BACKWARD_HOOK, level, group).beam;
    if (directive != "begin" && directive != "continue" && directive != "end")
        throw EngravoParseError("Invalid beam directive: " + std::string(directive));

    std::vector<OpenBeam>& stack = _state.open.beams[{level, part().part->index, chord.voiceIndex}];
    // A continue with nothing open counts as a begin, so a beam whose start was not read still
    // runs from here on.
    if (directive == "begin" || (directive == "continue" && stack.empty()))
        return stack.emplace_back(beginBeam(element, BeamType::CROSS_NOTE, level, group)).beam;
    // Only an end can get here with an empty stack; it has no beam to close and is passed over.
    if (stack.empty())
        return nullptr;

    // This is a copy because the pop below destroys the stack entry, while its beam and group are
    // still needed.
    const OpenBeam open = stack.back();
    if (directive == "end")
        stack.pop_back();
    // A beam carried over from another measure still takes the chord, but its group stays with the
    // slice that lists it.
    if (!group && open.measure == &_measure.slice)
        group = open.group;
    return open.beam;
}

OpenBeam GroupingParser::beginBeam(XmlElement element, BeamType type, int level, BeamGroupModel*& group)
{
    OpenBeam open{.beam = _score.add(BeamModel{.type = type,
                                               .isRepeater = getXMLValueBool(element.attribute("repeater")),
                                               .color = StyleParser::color(element),
                                               .index = level}),
                  .measure = &_measure.slice};
    readEnum(open.beam->fan, element.attribute("fan"));
    // The first beam a note begins creates the group and lists it in the slice; the note's further
    // beams join that group.
    if (!group)
        group = open.group = _measure.slice.beamGroups.emplace_back(_score.add<BeamGroupModel>());
    group->beams.push_back(open.beam);
    return open;
}

void GroupingParser::dropHeadlessBeamGroups()
{
    for (BeamGroupModel* group : _measure.slice.beamGroups)
        if (!group->parentBeam())
            group->beams.clear();

    // Clearing the beams above marks a group as headless, so one test serves both the slice's list
    // and the chords. The lists hold plain pointers, so a group erased here can still be read
    // through its chords below.
    const auto isHeadless = [](const BeamGroupModel* group) { return group && group->beams.empty(); };
    if (std::erase_if(_measure.slice.beamGroups, isHeadless) == 0)
        return;
    for (const ChordSliceModel* slice : _measure.slice.chordSlices)
        for (ChordModel* chord : slice->chords)
            if (isHeadless(chord->beamGroup))
                chord->beamGroup = nullptr;
}

void GroupingParser::readTuplets(const NoteElement& element, ChordModel& chord)
{
    using OpenTuplet = MeasureParseState::OpenTuplet;
    std::vector<OpenTuplet>& open = _measure.tuplets;
    const auto isInVoice = [&](const OpenTuplet& tuplet) {
        return tuplet.part == &part() && tuplet.voiceIndex == chord.voiceIndex;
    };
    const auto isNamedBy = [&](XmlElement mark) {
        return [&, mark](const OpenTuplet& tuplet) { return isInVoice(tuplet) && tuplet.number == numberOf(mark); };
    };

    // Starts are handled first, then the chord is added, and stops come last. That way a chord
    // belongs both to a tuplet that it starts and to one that it stops.
    element.forEachNotation("tuplet", [&](XmlElement mark) {
        const std::string_view directive = mark.attribute("type").value_or("");
        if (directive == "stop")
            return;
        if (directive != "start")
            throw EngravoParseError("Invalid tuplet directive: " + std::string(directive));
        // Its stop was left out: it ended with the chord before.
        if (std::erase_if(open, isNamedBy(mark)) > 0)
            _state.warn(_measure.inThisMeasure("a tuplet starts while another of its number is open, which ends "
                                               "there."));
        // The limit counts the open tuplets of all parts and voices in this state together.
        if (open.size() >= Limits::OPEN_MARKS_OF_A_KIND)
            throw EngravoParseError("Too many tuplets are started and not stopped.");
        TupletModel* tuplet = _measure.slice.tuplets.emplace_back(_score.add(readTuplet(mark)));
        open.push_back({&part(), chord.voiceIndex, numberOf(mark), tuplet});
    });

    // Nested tuplets are open side by side, so the chord joins every one of its voice and not just
    // the innermost.
    for (const OpenTuplet& tuplet : open)
        if (isInVoice(tuplet))
            tuplet.tuplet->chords.push_back(&chord);

    if (!open.empty())
        element.forEachNotation("tuplet", [&](XmlElement mark) {
            if (mark.attribute("type") == "stop")
                std::erase_if(open, isNamedBy(mark));
        });
}

TupletModel GroupingParser::readTuplet(XmlElement element) const
{
    TupletModel tuplet{.showBracket = getXMLValueBool(element.attribute("bracket")),
                       .position = _style.position(element)};
    readEnum(tuplet.showTimeType, element.attribute("show-type"));
    readEnum(tuplet.lineShapeType, element.attribute("line-shape"));
    readEnum(tuplet.placement, element.attribute("placement"));
    return tuplet;
}

} // namespace velmora::notation
