#pragma once

#include "notation/model/AttributeModels.h"
#include "notation/model/NoteModel.h"
#include "notation/playback/LayoutPitch.h"

/// Pitch and time arithmetic. Middle C is 60; a beat is the time signature's beat unit, and a tempo counts those.
/// Times are compared exactly elsewhere, so the order of the operations here matters.
namespace velmora::notation::MidiUtil {

int getMIDIPitchValue(const PitchModel& pitch, const TransposeModel* transpose = nullptr);
/// With its part's transposition; none for a rest or a note without a pitch.
std::optional<int> getMIDIPitchValue(const NoteModel& note);
/// Black keys get their flat names when `preference` is negative, else their sharp names.
PitchStepType getStepFromMIDIPitch(unsigned midiPitch, double preference = 0);
std::string getStepAndOctaveFromMIDIPitch(unsigned midiPitch);
/// How a played note is written in a key.
LayoutPitch getLayoutPitch(int midiPitch, const KeyModel& keySig);

constexpr std::string_view getAccidentalCharFromInt(int alter)
{
    return alter == 1 ? "#" : alter == -1 ? "b" : "";
}

constexpr double getMillisFromTempoChange(double millis, double fromTempo, double toTempo)
{
    return millis * fromTempo / toTempo;
}

constexpr double getMillisFromBeat(double beats, double tempo)
{
    return beats * (60 / tempo * 1000);
}

constexpr double getBeatFromMillis(double millis, double tempo)
{
    return millis / getMillisFromBeat(1, tempo);
}

constexpr double getBeatFromDivision(double divisions, double divisionsPerQuarter, double beatType)
{
    return divisions / divisionsPerQuarter * (beatType / 4);
}

/// The first beat is 1.
constexpr double getDivisionIndexFromBeat(double beat, double divisionsPerQuarter, double beatType)
{
    return (beat - 1) * divisionsPerQuarter * (4 / beatType);
}

constexpr double getMillisFromDivision(double divisions, double divisionsPerQuarter, double beatType, double tempo)
{
    return getMillisFromBeat(getBeatFromDivision(divisions, divisionsPerQuarter, beatType), tempo);
}

/// A tempo given the way MusicXML gives it, in quarter notes a minute, in beats of `beatType`.
constexpr double getTempoFromQuarterTempo(double quartersPerMinute, double beatType)
{
    return quartersPerMinute * (beatType / 4);
}

constexpr double getTempoFromBeats(double beats, int millis)
{
    return 60 / (millis / beats / 1000);
}

inline double getTempoFromDivisions(double divisions, double divisionsPerQuarter, double beatType, double millis)
{
    return getTempoFromBeats(getBeatFromDivision(divisions, divisionsPerQuarter, beatType), toInt(millis));
}

} // namespace velmora::notation::MidiUtil
