/*
 * Reads a MusicXML score into notes timed in seconds, turns text figures into an accompaniment,
 * and takes one hand out of a score. The tempo is settled first, since the times of measures and
 * notes are all worked out from it. The measures' seconds are then what the accompaniment's
 * figures are spread over. Taking out a hand works on the XML alone, so its result is again a
 * score that can be read.
 */
#include "Song.h"

#include "engrave/Sheet.h"
#include "notation/playback/MidiUtil.h"

#include <QRegularExpression>

#include <pugixml.hpp>

#include <sstream>

namespace velmora::demo {
namespace {

using namespace notation;

constexpr int MELODY_VELOCITY = 88;
constexpr int BASS_VELOCITY = 66;
constexpr int ACCOMPANIMENT_VELOCITY = 50;
/// Added on the first beat of a measure, and in the accompaniment wherever the harmony changes.
constexpr int STRESS = 8;

// A note in the middle of a chain has a tie arriving and a tie leaving, so only the one that
// starts here leads onward. Null means that the chain ends at this note.
const NoteModel* tiedTo(const NoteModel& note)
{
    for (const TieModel* tie : note.ties)
        if (!tie->isSlur && tie->startPoint.anchorNote == &note && tie->endPoint)
            return tie->endPoint->anchorNote;
    return nullptr;
}

// A note is struck unless a tie arrives at it. One without ties passes, as `all_of` holds for an
// empty list.
bool isStruck(const NoteModel& note)
{
    return !note.isRest && std::ranges::all_of(note.ties, [&](const TieModel* tie) {
        return tie->isSlur || tie->startPoint.anchorNote == &note;
    });
}

// Follows the chain to its end: 4 divisions tied to 2 are held for 6.
int heldDivisions(const NoteModel& note)
{
    const NoteModel* next = tiedTo(note);
    return note.duration + (next ? heldDivisions(*next) : 0);
}

// Fingerings belong to the chord and are matched by position, so the chord's second note takes the
// second one. When there are fewer fingerings than notes, the last notes get an empty text.
QString fingerOf(const NoteModel& note)
{
    const auto& fingerings = note.chord->marksOrNone().technical.fingerings;
    const auto index =
        static_cast<std::size_t>(std::ranges::find(note.chord->notes, &note) - note.chord->notes.begin());
    return index < fingerings.size() ? QString::fromStdString(fingerings[index]->text) : QString();
}

/// Leaves one rest in place of the staff's notes in a measure.
void silence(pugi::xml_node measure, const std::string& staff)
{
    const auto notes = measure.select_nodes(("note[staff=" + staff + "]").c_str());
    // This also holds when the staff has no notes here, so below there is a first note to copy
    // from.
    if (std::ranges::all_of(notes, [](pugi::xpath_node note) { return note.node().child("rest"); }))
        return;

    // The rest goes in before the notes are removed, because the first of them marks its place and
    // supplies its voice and staff.
    pugi::xml_node rest = measure.insert_child_before("note", notes.first().node());
    // A pickup, which is a single note, keeps its value.
    if (const pugi::xml_node first = notes.first().node(); measure.attribute("implicit").as_bool()) {
        // MusicXML fixes the order of a note's children, and the names are listed in that order.
        rest.append_child("rest");
        for (const char* name : {"duration", "voice", "type", "staff"})
            rest.append_copy(first.child(name));
    } else {
        rest.append_child("rest").append_attribute("measure") = "yes";
        // The backup between the staves rewinds the measure, so its duration is the length of the
        // rest.
        rest.append_copy(measure.child("backup").child("duration"));
        for (const char* name : {"voice", "staff"})
            rest.append_copy(first.child(name));
    }
    // The backup itself stays, so the other staff keeps its place in time.
    for (const pugi::xpath_node note : notes)
        measure.remove_child(note.node());
}

} // namespace

Song Song::read(const std::string& musicXml)
{
    const auto score = Sheet::read(musicXml);
    // A lesson counts its tempos in the time signature's beats.
    const int beatType = score->measures().front()->timeSig().beatType;
    Song song{.tempo = toInt(MidiUtil::getTempoFromQuarterTempo(score->defaultTempo(), beatType))};
    if (song.tempo == 0)
        throw std::runtime_error("The score gives no tempo.");

    // One tempo serves the whole score, so a time depends on the division alone.
    const auto secondsAt = [&](int division) {
        return MidiUtil::getMillisFromDivision(division, score->divisionsPerQuarter, beatType, song.tempo) / 1000;
    };
    for (const MeasureSliceModel* measure : score->measures())
        song.measures.push_back({.number = toInt(measure->id),
                                 .numDivisions = measure->numDivisions(),
                                 .start = secondsAt(measure->absoluteStartDivisionIndex),
                                 .end = secondsAt(measure->absoluteStartDivisionIndex + measure->numDivisions())});
    for (const NoteModel* note : pitchedNotes(*score)) {
        // The note that began the chain already carries this one's length.
        if (!isStruck(*note))
            continue;
        const ChordSliceModel& slice = *note->chord->chordSlice;
        const bool isMelody = note->chord->staff->index == 0;
        // A pickup begins off the beat, so its first note gets no stress. Elsewhere a melody note
        // on the first beat has 88 + 8 = 96.
        const bool isStressed = slice.startDivisionIndex == 0 && !slice.measureSlice->implicit;
        song.notes.push_back({.pitch = MidiUtil::getMIDIPitchValue(*note->pitch),
                              .start = secondsAt(slice.absoluteStartDivisionIndex()),
                              .end = secondsAt(slice.absoluteStartDivisionIndex() + heldDivisions(*note)),
                              .velocity = (isMelody ? MELODY_VELOCITY : BASS_VELOCITY) + (isStressed ? STRESS : 0),
                              .hand = isMelody ? Hands::RIGHT : Hands::LEFT,
                              .finger = fingerOf(*note)});
    }
    return song;
}

// "C4" gives 12 * (4 + 1) + 0 = 60, and "F#2" gives 12 * (2 + 1) + 5 + 1 = 42.
int pitchNamed(const QString& name)
{
    static const QRegularExpression PATTERN("^([A-G])(#?)([1-7])$");
    const auto match = PATTERN.match(name);
    if (!match.hasMatch())
        throw std::runtime_error("\"" + name.toStdString() + "\" is not the name of a key.");
    // A letter's position in the string is its semitone above C; the blanks are the black keys.
    const auto semitone = QString("C D EF G A B").indexOf(match.captured(1)) + match.capturedLength(2);
    return 12 * (match.captured(3).toInt() + 1) + static_cast<int>(semitone);
}

Notes accompanimentOf(const QStringList& figures, const std::vector<Measure>& measures)
{
    // The loop below moves through both lists in step, and relies on this to stay within the
    // figures.
    if (figures.size() != std::ssize(measures))
        throw std::runtime_error("The accompaniment needs one figure for each measure.");

    Notes notes;
    for (auto figure = figures.begin(); const Measure& measure : measures) {
        // Each bar sign adds a space but no step. "C3 - | G3 -" has 4 spaces and 1 bar, so 4 + 1 -
        // 1 = 4 steps, each half a second in a measure of 2 seconds.
        const double stepSeconds =
            (measure.end - measure.start) / static_cast<double>(figure->count(' ') + 1 - figure->count('|'));
        double time = measure.start;
        for (const QString& harmony : (figure++)->split(" | ")) {
            const QStringList steps = harmony.split(' ');
            // A key sounds until its harmony ends, not just for its step.
            const double end = time + stepSeconds * static_cast<double>(steps.size());
            for (int stress = STRESS; const QString& step : steps) {
                // A "-" strikes nothing but still takes its time, and uses up the stress if it
                // comes first.
                if (step != "-")
                    for (const QString& name : step.split('+'))
                        notes.push_back({pitchNamed(name), time, end, ACCOMPANIMENT_VELOCITY + stress});
                time += stepSeconds;
                stress = 0;
            }
        }
    }
    return notes;
}

std::string scoreFor(Hands hands, const std::string& musicXml)
{
    if (hands != Hands::RIGHT && hands != Hands::LEFT)
        return musicXml;

    pugi::xml_document score;
    score.load_string(musicXml.c_str());
    // The right hand is on staff 1, so keeping it silences staff 2, and the other way round.
    for (const pugi::xpath_node measure : score.select_nodes("//measure"))
        silence(measure.node(), hands == Hands::RIGHT ? "2" : "1");
    std::ostringstream text;
    score.save(text, "  ");
    return text.str();
}

} // namespace velmora::demo
