/*
 * Applies the children of an `attributes` element, in document order, to the part and to the
 * staves that each child addresses. Times, keys and clefs become nodes owned by the score, and the
 * addressed staves share one node by pointer, so a change to it would show on all of them. Keys
 * and clefs take effect at the measure cursor's current division, so the element has to be parsed
 * when the cursor stands there.
 */
#include "notation/musicxml/AttributesParser.h"

#include "notation/model/PitchUtil.h"

namespace velmora::notation {

using namespace XMLUtil;

namespace {

TimeModel readTime(XmlElement element)
{
    TimeModel time{.beats = getBoundedInt(element.child("beats"), Limits::TIME_FIGURE),
                   .beatType = getBoundedInt(element.child("beat-type"), Limits::TIME_FIGURE)};
    readEnum(time.symbol, element.attribute("symbol"));
    // A beat type of 0 or less discards the whole time, with its beats and symbol.
    return time.beatType > 0 ? time : ASSUMED_TIME;
}

TransposeModel readTranspose(XmlElement element)
{
    const int octaves = getBoundedInt(element.child("octave-change"), Limits::OCTAVE_CHANGE);
    return {.diatonic = getXMLValueInt(element.childText("diatonic"), 0),
            .chromatic = getXMLValueInt(element.childText("chromatic"), 0),
            .octaveChange = element.child("double") ? 2 * octaves : octaves};
}

} // namespace

double AttributesParser::readDivisions(XmlElement divisions)
{
    if (!divisions)
        throw EngravoParseError("Malformed MusicXML. No divisions exist in the first measure's attributes.");
    // Called for its range check alone: the integer is dropped and the text is read again as a
    // double.
    getBoundedInt(divisions, {1, Limits::DIVISIONS});
    return toNumber(divisions.text());
}

void AttributesParser::parse(XmlElement attributes)
{
    for (const XmlElement child : attributes.children()) {
        const std::string_view name = child.name();
        const std::span staves = stavesAddressedBy(child);
        if (name == "divisions") {
            // Relates the part's own divisions to the score's: 12 in the score and 4 here give a
            // factor of 3. As the divisor is a double, the quotient keeps its fraction.
            part().divisionFactor = _score.divisionsPerQuarter / readDivisions(child);
        } else if (name == "time") {
            TimeModel* time = _score.add(readTime(child));
            for (StaffParseState& staff : staves)
                staff.setTime(time);
        } else if (name == "key") {
            KeyModel* key = _score.add(readKey(child));
            for (StaffParseState& staff : staves)
                staff.setKeyAt(wholeDivisions(_measure.cursor.workingDivision()), key);
        } else if (name == "clef") {
            ClefModel* clef = _score.add(readClef(child));
            for (StaffParseState& staff : staves)
                staff.setClefAt(wholeDivisions(_measure.cursor.workingDivision()), clef);
        } else if (name == "transpose") {
            for (StaffParseState& staff : staves)
                staff.transpose = readTranspose(child);
        }
    }
}

std::span<StaffParseState> AttributesParser::stavesAddressedBy(XmlElement element) const
{
    // The state keeps the staves of all parts in one row, so the view starts at this part's first
    // staff. Numbers count from 1: in a part that starts at index 3, number 2 is the staff at
    // index 4.
    const std::span fromThisPart = std::span(_state.staves).subspan(part().part->startStaffIndex);
    const int number = getXMLValueInt(element.attribute("number"), 0);
    // Without a number the element applies to the whole part.
    if (number < 1)
        return fromThisPart.first(part().part->staves.size());
    return number <= std::ssize(fromThisPart) ? fromThisPart.subspan(number - 1, 1) : fromThisPart.first(0);
}

ClefModel AttributesParser::readClef(XmlElement element) const
{
    ClefModel clef{.octaveChange = getBoundedInt(element.child("clef-octave-change"), Limits::OCTAVE_CHANGE),
                   .printStyle = _style.printStyle(element),
                   .printObject = element.attribute("print-object") != "no"};
    readEnum(clef.sign, element.childText("sign"));
    readEnum(clef.symbolSize, element.attribute("size"));
    const XmlElement line = element.child("line");
    // A clef that names no line gets the usual one for its sign, so the sign has to be read first.
    // `getClefLine` throws if there is none.
    clef.line = line ? getBoundedInt(line, Limits::STAFF_LINES) : toInt(PitchUtil::getClefLine(clef.sign));
    return clef;
}

KeyModel AttributesParser::readKey(XmlElement element) const
{
    const XmlElement cancel = element.child("cancel");
    KeyModel key{.cancelledFifths = getBoundedInt(cancel, Limits::FIFTHS),
                 .fifths = getBoundedInt(element.child("fifths"), Limits::FIFTHS),
                 .printObject = element.attribute("print-object") != "no",
                 .printStyle = _style.printStyle(element)};
    // The location only matters when there is something to cancel.
    if (key.cancelledFifths != 0)
        readEnum(key.cancelledLocation, cancel.attribute("location"));
    readEnum(key.mode, element.childText("mode"));
    return key;
}

} // namespace velmora::notation
