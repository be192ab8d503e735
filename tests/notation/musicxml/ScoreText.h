/*
 * Builds MusicXML documents out of nested strings and reads the parsed score back in a form that
 * is easy to compare. `tag` writes the elements, small helpers make notes, attributes and measures
 * from it, and `scoreText` or `solo` wraps these into a whole document for `readScore`. `each` and
 * `notesOf` then turn parts of the model into flat lists. Nothing is checked or escaped on the
 * way, so a test can write faulty documents too.
 */
#pragma once

#include "notation/musicxml/MusicXMLParser.h"

#include <algorithm>
#include <string>
#include <vector>

/// Small MusicXML documents for tests and benchmarks, at four divisions to the quarter unless they say otherwise.
namespace velmora::notation::musicxml {

using Text = const std::string&;

// Content and attributes go in as they are: markup in `content` becomes child elements, and
// `attributes` must bring its own quotes.
inline std::string tag(Text name, Text content = {}, Text attributes = {})
{
    return '<' + name + (attributes.empty() ? "" : ' ' + attributes) + '>' + content + "</" + name + '>';
}

inline std::string tag(Text name, double number)
{
    return tag(name, numberText(number));
}

// The type assumes four divisions to the quarter, whatever the document declares, and has no dots:
// 12 gives a half. A negative duration is written out as it stands.
inline std::string lasting(int duration)
{
    const char* type = duration >= 16  ? "whole"
                       : duration >= 8 ? "half"
                       : duration >= 4 ? "quarter"
                       : duration >= 2 ? "eighth"
                                       : "16th";
    return (duration == 0 ? "<grace/>" : tag("duration", duration)) + tag("type", type);
}

/// `pitch` is written as "C4", "F#5" or "Bb3". A duration of 0 makes a grace note.
inline std::string note(Text pitch, int duration = 4, Text more = {})
{
    // A third character means an alteration, up for '#' and down for anything else. The octave is
    // the last character, so it has one digit.
    const std::string alter = pitch.size() > 2 ? tag("alter", pitch[1] == '#' ? 1 : -1) : "";
    return tag("note", tag("pitch", tag("step", pitch.substr(0, 1)) + alter + tag("octave", pitch.back() - '0')) +
                           lasting(duration) + more);
}

inline std::string rest(int duration = 4, Text more = {})
{
    return tag("note", "<rest/>" + lasting(duration) + more);
}

inline std::string backup(int duration)
{
    return tag("backup", tag("duration", duration));
}

inline std::string forward(int duration)
{
    return tag("forward", tag("duration", duration));
}

inline std::string notations(Text content)
{
    return tag("notations", content);
}

inline std::string beam(Text directive, int number = 1)
{
    return tag("beam", directive, "number='" + std::to_string(number) + "'");
}

inline std::string direction(Text type, Text more = {})
{
    return tag("direction", tag("direction-type", type) + more);
}

inline std::string meter(int beats, int beatType)
{
    return tag("time", tag("beats", beats) + tag("beat-type", beatType));
}

inline std::string key(int fifths)
{
    return tag("key", tag("fifths", fifths));
}

inline std::string attributes(Text more = {}, int divisions = 4)
{
    return tag("attributes", tag("divisions", divisions) + more);
}

inline const std::string CHORD = "<chord/>";
// Only fits a part that declares two staves, as `GRAND_STAFF` does; otherwise the parser refuses
// the staff.
inline const std::string LOWER_STAFF = "<voice>5</voice><staff>2</staff>";
inline const std::string NEW_SYSTEM = "<print new-system='yes'/>";
inline const std::string TREBLE = "<clef number='1'><sign>G</sign></clef>";
// Built from `TREBLE`, so it has to be defined after it.
inline const std::string GRAND_STAFF = "<staves>2</staves>" + TREBLE + "<clef number='2'><sign>F</sign></clef>";

inline std::string measure(Text number, Text content)
{
    return tag("measure", content, "number='" + number + "'");
}

/// Numbered from 1.
inline std::string measures(const std::vector<std::string>& contents)
{
    std::string text;
    for (int number = 0; Text content : contents)
        text += measure(std::to_string(++number), content);
    return text;
}

/// Each part is given as its measures, and they are called P1, P2 and so on.
inline std::string scoreText(const std::vector<std::string>& parts, Text defaults = {})
{
    std::string list;
    std::string body;
    // Each list entry and its part get the same id, which is how the parser pairs them.
    for (int number = 0; Text part : parts) {
        const std::string id = "id='P" + std::to_string(++number) + "'";
        list += tag("score-part", "", id);
        body += tag("part", part, id);
    }
    return tag("score-partwise", tag("defaults", defaults) + tag("part-list", list) + body);
}

/// One part, whose first measure opens with `setUp` as its attributes.
inline std::string solo(std::vector<std::string> contents, Text setUp = TREBLE + meter(4, 4), int divisions = 4)
{
    // The attributes go before everything else in the first measure, even a print. `contents` must
    // not be empty.
    contents.front().insert(0, attributes(setUp, divisions));
    return scoreText({measures(contents)});
}

inline std::shared_ptr<ScoreModel> readScore(Text text)
{
    return MusicXMLParser().parse(text);
}

/// What `projection` gives for each item.
template <typename Range, typename Projection>
auto each(const Range& range, Projection projection)
{
    // The projection may be a lambda or a pointer to a member, and results are stored by value,
    // without reference or const.
    std::vector<std::decay_t<std::invoke_result_t<Projection, typename Range::value_type>>> all;
    std::ranges::transform(range, std::back_inserter(all), projection);
    return all;
}

/// In order of time.
inline std::vector<NoteModel*> notesOf(const ScoreModel& score)
{
    // The pointers belong to the score, which must outlive them. Notes of one slice follow the
    // order of its chords.
    std::vector<NoteModel*> notes;
    for (const MeasureSliceModel* measure : score.measures())
        for (const ChordSliceModel* slice : measure->chordSlices)
            for (const ChordModel* chord : slice->chords)
                notes.insert(notes.end(), chord->notes.begin(), chord->notes.end());
    return notes;
}

/// A piano piece with twelve notes in a measure and four measures in a system, as a notation editor would write it.
inline std::string pianoPiece(int numMeasures)
{
    const auto eighth = [](Text pitch, Text directive, Text more = {}) {
        return note(pitch, 2, "<voice>1</voice><stem>up</stem><staff>1</staff>" + beam(directive) + more);
    };
    const std::string thumb = notations(tag("technical", tag("fingering", "1", "placement='above'")));
    // Eight eighths fill 16 divisions on the upper staff. The backup returns to the start for two
    // half-note chords on the lower one, where each G3 joins the note before it and takes no time.
    const std::string bar =
        eighth("C4", "begin", thumb) + eighth("D4", "continue") + eighth("E4", "continue") + eighth("F#4", "end") +
        eighth("G4", "begin") + eighth("A4", "end") + eighth("Bb4", "begin", notations("<tied type='start'/>")) +
        eighth("Bb4", "end", notations("<tied type='stop'/>")) + backup(16) + note("C3", 8, LOWER_STAFF) +
        note("G3", 8, CHORD + LOWER_STAFF) + note("B2", 8, LOWER_STAFF) + note("G3", 8, CHORD + LOWER_STAFF);
    std::vector<std::string> contents;
    // `numMeasures` must be at least 1, as `solo` writes into the first measure.
    for (int index = 0; index < numMeasures; ++index)
        contents.push_back(index % 4 == 0 ? NEW_SYSTEM + bar : bar);
    return solo(std::move(contents), key(0) + meter(4, 4) + GRAND_STAFF);
}

} // namespace velmora::notation::musicxml
