#pragma once

#include "platform/core/Enum.h"

#include <QStringList>

#include <vector>

namespace velmora::demo {

enum class Hands { NONE, RIGHT, LEFT, BOTH };

constexpr auto enumTexts(Hands)
{
    using enum Hands;
    return enumTable<Hands>({{NONE, "None"}, {RIGHT, "Right"}, {LEFT, "Left"}, {BOTH, "Both"}});
}

/// Times are seconds from the start of the score, at its written tempo.
struct Note {
    int pitch = 0;
    double start = 0;
    double end = 0;
    int velocity = 0;
    /// None in the accompaniment.
    Hands hand = Hands::NONE;
    QString finger;
};

using Notes = std::vector<Note>;

struct Measure {
    int number = 0;
    int numDivisions = 0;
    double start = 0;
    double end = 0;
};

/// What a score sounds like.
struct Song {
    /// Throws what the reader throws.
    static Song read(const std::string& musicXml);

    double seconds() const { return measures.back().end; }

    /// Counts the beat unit of the time signature, as the player does.
    int tempo = 0;
    std::vector<Measure> measures;
    /// By start. Tied notes are one.
    Notes notes;
};

/// The MIDI number of a name such as "C4" or "F#2". Throws for any other text.
int pitchNamed(const QString& name);

/// Spreads each figure, written as demo/README.md tells, over its measure.
Notes accompanimentOf(const QStringList& figures, const std::vector<Measure>& measures);

/// The score with rests for the other hand. The player judges every note it is shown, whatever the segment's hands.
std::string scoreFor(Hands hands, const std::string& musicXml);

} // namespace velmora::demo
