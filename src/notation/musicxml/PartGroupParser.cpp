/*
 * Reads the part list in document order into parts and the groups that hold them. One group at a
 * time is open and receives parts; those that start meanwhile wait in `_nestedGroups`, and the one
 * that has waited longest takes over when the open group ends. A part met while no group is open
 * gets a group to itself. Groups enter the score as they close, and only if they hold parts, while
 * each part is also entered by its id in `_state.parts`.
 */
#include "notation/musicxml/PartGroupParser.h"

#include <algorithm>
#include <utility>

namespace velmora::notation {

using namespace XMLUtil;

namespace {

MidiInstrumentModel readMidiInstrument(XmlElement element)
{
    const auto integer = [&](const char* name) { return getXMLValueInt(element.childText(name), 0); };
    MidiInstrumentModel instrument;
    instrument.id = getXMLValueString(element.attribute("id"));
    instrument.name = element.child("midi-name").text();
    // Channel, bank and program are kept as the document counts them, with 0 for one that is
    // absent.
    instrument.channel = integer("midi-channel");
    instrument.bank = integer("midi-bank");
    instrument.program = integer("midi-program");
    instrument.volume = integer("volume");
    instrument.unpitched = toUint(element.child("midi-unpitched").text());
    instrument.pan = toNumber(element.child("pan").text());
    instrument.elevation = toNumber(element.child("elevation").text());
    return instrument;
}

} // namespace

void PartGroupParser::parse(XmlElement partList)
{
    for (const XmlElement child : partList.children()) {
        if (child.name() == "part-group")
            readGroup(child);
        else if (child.name() == "score-part")
            readPart(child);
    }
    // Files a group whose end the document leaves out. Groups still waiting have received no
    // parts, so they need no closing.
    closeGroup();
}

void PartGroupParser::readGroup(XmlElement element)
{
    const std::string_view number = element.attribute("number").value_or("");
    const auto nested = std::ranges::find(_nestedGroups, number, &OpenGroup::number);
    // `_openGroupNumber` keeps its old value after a group closes, so the pointer must be tested
    // too; otherwise a number could not be used again for a later group.
    const bool isOpen = (_openGroup && number == _openGroupNumber) || nested != _nestedGroups.end();
    if (element.attribute("type") == "start") {
        // A second start of a number that is open or waiting is ignored, and the first one goes
        // on.
        if (isOpen)
            return;
        if (!_openGroup) {
            _openGroupNumber = number;
            _openGroup = makeGroup(element);
            return;
        }
        // A part belongs to one group, so the parts of a group inside another are drawn in the outer one.
        _nestedGroups.push_back({number, makeGroup(element)});
        _state.warn("The part group " + std::string(number) + " starts inside the group " +
                    std::string(_openGroupNumber) + ", so its parts are drawn as part of that one.");
    } else if (_openGroup && number == _openGroupNumber) {
        closeGroup();
        // A group that overlaps the one that ends goes on with the parts that follow.
        if (!_nestedGroups.empty()) {
            // For start 1, start 2, part A, stop 1, part B, stop 2, this puts A in group 1 and B
            // in group 2.
            _openGroupNumber = _nestedGroups.front().number;
            _openGroup = _nestedGroups.front().group;
            _nestedGroups.erase(_nestedGroups.begin());
        }
    } else if (nested != _nestedGroups.end()) {
        // The group ended before the open one did, so its parts have already gone to the open
        // group and it must not take over later.
        _nestedGroups.erase(nested);
    }
}

PartGroupModel* PartGroupParser::makeGroup(XmlElement element)
{
    // `readPart` passes an empty element for a part that stands alone. Each child then reads as
    // absent, which gives a group without a name or a group barline.
    PartGroupModel group{
        .groupBarline = element.childText("group-barline") == "yes",
        .groupTime = static_cast<bool>(element.child("group-time")),
        .name = readName<PartGroupNameModel>(element.child("group-name"), element.child("group-name-display")),
        .score = &_score};
    if (group.groupBarline)
        group.groupBarlineColor = StyleParser::color(element.child("group-barline")).color;
    readEnum(group.symbol, element.childText("group-symbol"));
    if (group.symbol != GroupSymbolType::NONE)
        group.symbolColor = StyleParser::color(element.child("group-symbol"));
    return _score.add(std::move(group));
}

void PartGroupParser::closeGroup()
{
    // The open group is cleared even when it is empty and gets dropped, so a further call does
    // nothing.
    if (PartGroupModel* group = std::exchange(_openGroup, nullptr); group && !group->parts.empty())
        _score.partGroups.push_back(group);
}

void PartGroupParser::readPart(XmlElement element)
{
    // This must be noted before `_openGroup` is set. Testing the pointer at the end instead would
    // also close a group that the document opened, after its first part.
    const bool standsAlone = !_openGroup;
    if (standsAlone)
        _openGroup = makeGroup({});

    PartModel* part = _score.add(
        PartModel{.partGroup = _openGroup,
                  .abbreviation = readName<PartAbbreviationModel>(element.child("part-abbreviation"),
                                                                  element.child("part-abbreviation-display")),
                  .name = readName<PartNameModel>(element.child("part-name"), element.child("part-name-display")),
                  .staffLayout = &_score.appearance.staffLayout});
    readInstruments(element, *part);
    _openGroup->parts.push_back(part);

    const std::string id = getXMLValueString(element.attribute("id"));
    // `emplace` leaves an existing entry alone and reports false, which is how a repeated id is
    // noticed.
    if (!_state.parts.emplace(id, PartParseState{.id = id, .part = part}).second)
        throw EngravoParseError("The part list declares the part \"" + id + "\" twice.");

    if (standsAlone)
        closeGroup();
}

void PartGroupParser::readInstruments(XmlElement element, PartModel& part)
{
    // The MIDI entries come first so that a `score-instrument` with the same id finds its entry
    // and puts its name and abbreviation there, keeping the channel and program. One without a
    // MIDI entry gets a plain instrument.
    for (const XmlElement midi : element.children("midi-instrument"))
        part.instruments.push_back(_score.add(readMidiInstrument(midi)));

    for (const XmlElement written : element.children("score-instrument")) {
        if (part.instruments.size() > Limits::INSTRUMENTS_OF_A_PART)
            throw EngravoParseError("A part has too many instruments.");
        const std::string_view id = written.attribute("id").value_or("");
        InstrumentModel* instrument = part.getInstrumentById(id);
        if (!instrument)
            instrument = part.instruments.emplace_back(_score.add<InstrumentModel>());
        instrument->id = id;
        instrument->name = written.child("instrument-name").text();
        instrument->abbreviation = written.child("instrument-abbreviation").text();
    }
}

template <typename Name>
std::optional<Name> PartGroupParser::readName(XmlElement name, XmlElement display) const
{
    if (!name)
        return std::nullopt;
    // An absent name gives no value, while an empty one gives a name with empty text. The display
    // element supplies the format only when there is text to print.
    return Name{std::string(name.text()), _state.style.textFormat(name.text().empty() ? XmlElement() : display)};
}

} // namespace velmora::notation
