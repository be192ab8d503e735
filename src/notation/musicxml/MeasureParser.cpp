/*
 * Reads one measure of the given parts into a shared slice, one part after the other. While no
 * staves exist, it first sets up the score: the common divisions, each part's factor and the
 * staves. Child elements then move the shared cursor or go to parsers that work on the same parse
 * and measure state. The closing step runs after the last part, because clefs, keys and
 * accidentals need the chords of all voices in place.
 */
#include "notation/musicxml/MeasureParser.h"

#include "notation/musicxml/AttributesParser.h"
#include "notation/musicxml/DirectionParser.h"
#include "notation/musicxml/GroupingParser.h"
#include "notation/musicxml/HarmonyParser.h"
#include "notation/musicxml/LayoutParser.h"
#include "notation/musicxml/NoteParser.h"

namespace velmora::notation {

using namespace XMLUtil;

namespace {

BarlineModel readBarline(XmlElement element)
{
    const XmlElement repeat = element.child("repeat");
    // The count is 0 when there is no repeat or when it does not say how often.
    BarlineModel barline{.repeatTimes = getXMLValueInt(repeat.attribute("times"), 0)};
    readEnum(barline.location, element.attribute("location"));
    readEnum(barline.type, element.childText("bar-style"));
    readEnum(barline.repeatDirection, repeat.attribute("direction"));
    return barline;
}

} // namespace

void MeasureParser::parse(std::span<const PartMeasure> measures)
{
    if (_state.staves.empty())
        setUpScore(measures);
    for (const PartMeasure& measure : measures)
        readMeasure(measure);
    finish();
}

void MeasureParser::setUpScore(std::span<const PartMeasure> measures)
{
    // Must come before the loop, which divides this number by each part's own divisions.
    _score.divisionsPerQuarter = scoreDivisions(measures);
    for (int index = 0; const PartMeasure& measure : measures) {
        enter(measure);
        // The value read so far is the fallback, so a part that says nothing keeps it and the last
        // part that does decides.
        _measure.slice.implicit = getXMLValueBool(measure.element.attribute("implicit"), _measure.slice.implicit);
        const XmlElement attributes = measure.element.child("attributes");
        const XmlElement divisions = attributes.child("divisions");
        if (!attributes)
            _state.warn(_measure.inThisMeasure("the first measure has no attributes, so it is read on one staff, "
                                               "one division to the quarter."));
        else if (!divisions)
            _state.warn(_measure.inThisMeasure("the first measure gives no divisions, so a quarter lasts one."));
        // Turns the part's durations into score divisions: with 4 in the score and 2 in the part
        // the factor is 2, and a duration of 3 becomes 6. A part that counts in 8 gets 0.5.
        measure.part->divisionFactor =
            _score.divisionsPerQuarter / (divisions ? AttributesParser::readDivisions(divisions) : 1.0);
        // Parts are numbered in the order in which they appear in this measure.
        measure.part->part->index = index++;
        addStaves(*measure.part->part, attributes);
    }

    // A part gets its staves only in the loop above, and at least one, so a part without staves
    // was not in this measure.
    for (const auto& [id, state] : _state.parts)
        if (state.part->staves.empty())
            throw EngravoParseError("The part \"" + id + "\" is absent from the first measure.");
}

int MeasureParser::scoreDivisions(std::span<const PartMeasure> measures)
{
    // The first part decides; the others count in fractions of its divisions, or in multiples.
    int divisions = 0;
    const auto countIn = [&](const PartMeasure& measure) {
        // Divisions may change within the measure, so the largest value counts: 2 and later 6 give
        // 6.
        for (const XmlElement element : measure.element.descendants("divisions"))
            divisions = std::max(divisions, toInt(AttributesParser::readDivisions(element)));
    };
    countIn(measures.front());
    if (divisions == 0)
        std::ranges::for_each(measures, countIn);
    // Keeps the score at one division or more, since factors and measure lengths are multiplied by
    // it.
    return std::max(divisions, 1);
}

void MeasureParser::addStaves(PartModel& part, XmlElement attributes)
{
    // Staff indexes run through the whole score: after a first part with two staves, 0 and 1, the
    // next part starts at 2.
    part.startStaffIndex = static_cast<int>(_state.staves.size());
    const int end = part.startStaffIndex + getBoundedInt(attributes.child("staves"), {1, Limits::STAVES}, 1);
    if (end > Limits::STAVES)
        throw EngravoParseError("The score has too many staves.");
    const int numLines = getBoundedInt(attributes.child("staff-details").child("staff-lines"), Limits::STAFF_LINES, 5);
    for (int index = part.startStaffIndex; index < end; ++index) {
        // The model's index equals its place in the state's list of staves. finish() looks staves
        // up by that index, so the two must grow together.
        part.staves.push_back(_score.add(StaffModel{.part = &part, .numLines = numLines, .index = index}));
        _state.staves.emplace_back(_score, *part.staves.back());
    }
}

void MeasureParser::enter(const PartMeasure& measure)
{
    _measure.part = measure.part;
    _measure.number = measure.element.attribute("number").value_or("");
}

void MeasureParser::readMeasure(const PartMeasure& measure)
{
    enter(measure);
    // Every part starts again at the beginning of the measure. The reach survives, so an empty
    // measure can still take the length of the part that moved farthest.
    _measure.cursor.rewind();
    // A chord note belongs with the note before it in its own part.
    _measure.workingChord = nullptr;
    // NaN stands for a width not yet set, so the first part that gives one decides and later parts
    // do not override it.
    if (std::isnan(_measure.slice.width))
        _state.scaler.readLength(_measure.slice.width, measure.element.attribute("width"));
    for (const XmlElement child : measure.element.children())
        readChild(child);
}

void MeasureParser::readChild(XmlElement element)
{
    const std::string_view name = element.name();
    // Notes leave before the commit below. A further note of the same chord must still find the
    // cursor at the chord's start.
    if (name == "note")
        return NoteParser(_state, _measure).parse(NoteElement(element));

    DivisionCursor& cursor = _measure.cursor;
    MeasureSliceModel& slice = _measure.slice;
    // Any other element ends the chord, so the held duration is applied before the position is
    // used or moved.
    cursor.commitWorkingDivision();
    if (name == "backup")
        backUp(element);
    else if (name == "forward")
        cursor.moveBy(readMove(element));
    else if (name == "direction")
        DirectionParser(_state, _measure).parse(element);
    else if (name == "attributes")
        AttributesParser(_state, _measure).parse(element);
    else if (name == "harmony")
        slice.harmonies.push_back(HarmonyParser(_state, _measure).parse(element));
    else if (name == "print")
        readPrint(element);
    else if (name == "barline")
        slice.barlines.push_back(readBarline(element));
    else if (name == "sound")
        slice.sounds.push_back({.measure = &slice,
                                .divisionIndex = wholeDivisions(cursor.workingDivision()),
                                .tempo = std::max(0, getXMLValueInt(element.attribute("tempo")))});
}

void MeasureParser::backUp(XmlElement element)
{
    if (!_measure.cursor.backUp(readMove(element)))
        _state.warn(_measure.inThisMeasure("a backup goes past the start of the measure and stops there."));
}

double MeasureParser::readMove(XmlElement element) const
{
    const std::string_view text = element.child("duration").text();
    const double duration = toNumber(text);
    // NaN is not below 0, so it is caught by the finiteness test.
    if (text.empty() || duration < 0 || !std::isfinite(duration))
        throw EngravoParseError("A " + std::string(element.name()) + " needs a duration of 0 or more.");
    return duration * _measure.part->divisionFactor;
}

void MeasureParser::readPrint(XmlElement element)
{
    const LayoutParser layouts(_state.scaler);
    SystemModel& system = *_measure.slice.system;
    PartModel& part = *_measure.part->part;
    // The new layout is a separate model based on the current one, so whatever still points to the
    // old model keeps its values.
    if (const XmlElement layout = element.child("system-layout"))
        system.systemLayout = _score.add(layouts.systemLayout(layout, *system.systemLayout));
    for (const XmlElement layout : element.children("staff-layout")) {
        // A numbered layout gives the gap above that staff, as the exporting program spaced it; one without a number
        // is the part's own.
        const int number = getXMLValueInt(layout.attribute("number"), 0);
        // A missing number reads as 0 and lands here along with numbers out of range.
        if (number < 1 || number > Limits::STAVES) {
            part.staffLayout = _score.add(layouts.staffLayout(layout, *part.staffLayout));
            continue;
        }
        auto& above = part.staffLayoutsAbove;
        // Staff 2 is stored at index 1. Growing the list leaves null entries for staves that have
        // no layout of their own yet.
        if (std::ssize(above) < number)
            above.resize(number);
        // A repeated layout for a staff builds on the one before it; the first builds on the
        // part's own layout.
        above[number - 1] =
            _score.add(layouts.staffLayout(layout, above[number - 1] ? *above[number - 1] : *part.staffLayout));
    }
    if (const XmlElement display = element.child("part-name-display"))
        _measure.slice.partNameDisplay = _score.add(readPartNameDisplay(display));
}

PartNameDisplayModel MeasureParser::readPartNameDisplay(XmlElement element) const
{
    const auto formattedText = [&](const char* name) -> std::optional<FormattedTextModel> {
        if (const XmlElement text = element.child(name))
            return FormattedTextModel{std::string(text.text()), _state.style.textFormat(text)};
        return std::nullopt;
    };
    // A display without the print-object attribute counts as hidden.
    return {.printObject = element.attribute("print-object").value_or("no") != "no",
            .displayText = formattedText("display-text"),
            .accidentalText = formattedText("accidental-text")};
}

int MeasureParser::emptyMeasureLength() const
{
    // A measure that holds only forwards has no chords but still has a length, which takes
    // precedence over the time signature.
    if (const int moved = wholeDivisions(_measure.cursor.reach()); moved > 0)
        return moved;
    const TimeModel& written = _state.staves.front().time();
    const TimeModel& time = written.beats > 0 ? written : ASSUMED_TIME;
    // A quarter note is the unit, hence the 4: with 2 divisions to the quarter, 3/4 gives 4 * 2 *
    // 3 / 4 = 6. The result is at least 1, so the rest never has zero length.
    return std::max(1, wholeDivisions(4.0 * _score.divisionsPerQuarter * time.beats / time.beatType));
}

void MeasureParser::finish()
{
    // The rest is added before the loop below, so that the slice has a chord to carry clef and
    // key.
    if (_measure.slice.chordSlices.empty())
        NoteParser(_state, _measure).addHiddenRest(emptyMeasureLength());
    GroupingParser(_state, _measure).dropHeadlessBeamGroups();

    // Voices are read one after the other, but clefs, keys and accidentals act from their place in time.
    for (const ChordSliceModel* slice : _measure.slice.chordSlices)
        for (ChordModel* chord : slice->chords) {
            StaffParseState& staff = _state.staves[chord->staff->index];
            // Has to precede the notes, which are marked against the chord's key signature.
            staff.stampClefAndKey(*chord);
            for (NoteModel* note : chord->notes)
                staff.accidentals.markNote(*note, *chord->keySig, _score);
        }
    // Waits until the last chord is handled, and also reaches staves that had no chords in this
    // measure.
    for (StaffParseState& staff : _state.staves)
        staff.endMeasure();
}

} // namespace velmora::notation
