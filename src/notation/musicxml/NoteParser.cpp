/*
 * Turns a `note` element into a note of a chord. Without a `chord` child it opens a new chord at
 * the cursor; with one it joins the chord held in `_measure.workingChord`, so notes must come in
 * document order. `addChord` files a new chord under the slice that starts at its division, making
 * the slice if there is none. The note is then handed to the readers of lyrics, marks, ties and
 * groupings, which need it to be on its chord already.
 */
#include "notation/musicxml/NoteParser.h"

#include "notation/musicxml/GroupingParser.h"
#include "notation/musicxml/LyricParser.h"
#include "notation/musicxml/NoteMarkParser.h"
#include "notation/musicxml/TieParser.h"

#include <algorithm>
#include <utility>

namespace velmora::notation {

using namespace XMLUtil;

namespace {

std::optional<PitchModel> readPitch(const NoteElement& element)
{
    if (element.pitch)
        return PitchModel{.keyAlter = getBoundedInt(element.pitch.child("alter"), Limits::ALTER),
                          .keyStep = getByType<PitchStepType>(element.pitch.child("step").text()),
                          .octave = getBoundedInt(element.pitch.child("octave"), Limits::OCTAVE)};

    // Unpitched notes and rests may name the staff position at which they are drawn. Both step and
    // octave are needed for that; with one missing there is no pitch. A rest placed this way is
    // also flagged `unpitched`, which tells its position from a sounding pitch.
    const XmlElement placed = element.unpitched ? element.unpitched : element.rest;
    const XmlElement step = placed.child("display-step");
    const XmlElement octave = placed.child("display-octave");
    if (!step || !octave)
        return std::nullopt;
    return PitchModel{.keyStep = getByType<PitchStepType>(step.text()),
                      .octave = getBoundedInt(octave, Limits::OCTAVE),
                      .unpitched = true};
}

std::optional<NoteheadModel> readNotehead(XmlElement element)
{
    if (!element)
        return std::nullopt;
    return NoteheadModel{.isFilled = getXMLValueBool(element.attribute("filled")),
                         .hasParentheses = getXMLValueBool(element.attribute("parentheses")),
                         .color = StyleParser::color(element)};
}

std::optional<TimeModificationModel> readTimeModification(XmlElement element)
{
    if (!element)
        return std::nullopt;
    TimeModificationModel ratio{.actualNotes = toUint(element.child("actual-notes").text()),
                                .normalNotes = toUint(element.child("normal-notes").text()),
                                .numDots = static_cast<int>(std::ranges::distance(element.children("normal-dot")))};
    const XmlValue type = element.childText("normal-type");
    readEnum(ratio.normalType, type);
    // The type may be left out, but one that is written and not recognized ends the read instead
    // of being taken as absent.
    if (type && !ratio.normalType)
        throw EngravoParseError("Unsupported time modification type: " + std::string(*type));
    return ratio;
}

void readStem(XmlElement element, ChordModel& chord)
{
    if (!element)
        return;
    chord.stem = {StyleParser::color(element)};
    // A text that matches neither direction leaves `stemDirection` as it was, though the stem's
    // color has been read.
    for (const DirectionType direction : {DirectionType::UP, DirectionType::DOWN})
        if (element.text() == textOf(direction))
            chord.stemDirection = direction;
}

} // namespace

void NoteParser::parse(const NoteElement& element)
{
    const int staffIndex = part().staffIndex(element.staff);
    // A negative duration throws here, before the cursor has moved or a chord has been made.
    const double duration = readDuration(element.duration);
    // A note that joins a chord keeps its own duration, but it moves neither the cursor nor the
    // end of the slice; the chord's first note has settled both.
    if (!element.chord)
        openChord(element, duration);
    else if (!_measure.workingChord)
        throw EngravoParseError("Note should be part of previous chord but no previous chord exists.");

    ChordModel& chord = *_measure.workingChord;
    // Read in this order, not that of the note's fields, so that of several faults a note always reports the same one.
    std::optional<NoteheadModel> notehead = readNotehead(element.notehead);
    std::optional<PitchModel> pitch = readPitch(element);
    std::optional<TimeModificationModel> timeModification = readTimeModification(element.timeModification);
    NoteModel& note = *chord.notes.emplace_back(
        _score.add(NoteModel{.chord = &chord,
                             .duration = wholeDivisions(duration),
                             .numDots = element.numDots,
                             .pitch = std::move(pitch),
                             .isCue = static_cast<bool>(element.cue),
                             .isGrace = static_cast<bool>(element.grace),
                             .isRest = static_cast<bool>(element.rest),
                             .printObject = getXMLValueBool(element.note.attribute("print-object"), true),
                             .notehead = std::move(notehead),
                             .timeModification = std::move(timeModification)}));
    readEnum(note.type, element.type.value());

    readAccidental(element, note);
    _state.staves[staffIndex].stamp(chord);

    if (element.lyric)
        for (const XmlElement lyric : element.note.children("lyric"))
            LyricParser(_state, _measure).parse(lyric, chord);
    NoteMarkParser(_state, _measure).parse(element, note);
    TieParser(_state, _measure).parse(element, note, staffIndex);
    GroupingParser grouping(_state, _measure);
    grouping.readBeams(element, chord);
    grouping.readTuplets(element, chord);
}

// Goes around the cursor and `workingChord` and places the rest at division 0. At least one staff
// must exist, as the first is used unchecked.
void NoteParser::addHiddenRest(int duration)
{
    ChordModel& chord = addChord(0, duration);
    chord.notes.push_back(
        _score.add(NoteModel{.chord = &chord, .duration = duration, .isRest = true, .printObject = false}));
    _state.staves.front().stamp(chord);
}

double NoteParser::readDuration(XmlElement element) const
{
    const double duration = toNumber(element.text());
    // A missing or unreadable duration arrives as NaN, which passes this test and becomes 0 below.
    // Otherwise the part's divisions are scaled to the score's: with a factor of 2, a duration of
    // 3 gives 6.
    if (duration < 0)
        throw EngravoParseError("A note has a negative duration.");
    return std::isnan(duration) ? 0 : duration * part().divisionFactor;
}

void NoteParser::openChord(const NoteElement& element, double duration)
{
    DivisionCursor& cursor = _measure.cursor;
    cursor.commitWorkingDivision();
    cursor.holdFor(duration);

    ChordModel& chord = addChord(wholeDivisions(cursor.workingDivision()), wholeDivisions(duration));
    // Voices are numbered from 1 and indexed from 0, so a note that names no voice lands in index
    // 0 and voice 2 in index 1.
    chord.voiceIndex = toUint(getXMLValueNumber(element.voice.value(), 1) - 1);
    readStem(element.stem, chord);
    _measure.workingChord = &chord;
    // The exchange records this chord as the latest of its voice and returns the one before. For
    // the first chord of a voice the map makes a null entry, so the previous chord is null. The
    // map belongs to the part, so the link also reaches back into earlier measures.
    _measure.previousChordOfVoice = std::exchange(part().lastChordOfVoice[chord.voiceIndex], &chord);
}

ChordModel& NoteParser::addChord(int division, int duration)
{
    std::vector<ChordSliceModel*>& slices = _measure.slice.chordSlices;
    // The binary search needs the slices sorted by start, and inserting at the place it finds
    // keeps them so. With slices at 0, 4 and 8, division 6 gets a new slice before the one at 8,
    // while division 4 shares the slice that is there.
    auto place = std::ranges::lower_bound(slices, division, {}, &ChordSliceModel::startDivisionIndex);
    if (place == slices.end() || (*place)->startDivisionIndex != division)
        place = slices.insert(place, _score.add(ChordSliceModel{division, division + duration, &_measure.slice}));

    ChordSliceModel& slice = **place;
    // A slice ends with its shortest chord: if chords of 4 and 2 divisions start at 0, it ends at
    // 2. A chord of duration 0 brings the end back to the start.
    slice.endDivisionIndex = std::min(slice.endDivisionIndex, division + duration);
    ChordModel& chord = *slice.chords.emplace_back(_score.add<ChordModel>());
    chord.chordSlice = &slice;
    return chord;
}

void NoteParser::readAccidental(const NoteElement& element, NoteModel& note)
{
    // The accidentals that the notes need wait for the end of the measure: see `AccidentalMemory::markNote`.
    if (element.accidental)
        note.accidental = {.type = getByType<AccidentalType>(element.accidental.text()),
                           .parenthesis = getXMLValueBool(element.accidental.attribute("parentheses"))};
}

} // namespace velmora::notation
