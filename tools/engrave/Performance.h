#pragma once

#include "app/data/records/Enumerations.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

/// What a pianist does at one moment, counted in quarter notes from the start of the score as written, straight
/// through repeats.
struct PlayedEvent {
    /// A key goes down, or comes up at velocity 0.
    struct Key {
        int pitch = 0;
        int velocity = 0;
    };
    struct Pedal {
        bool isDown = false;
    };

    double quarter = 0;
    std::variant<Key, Pedal> action;
};

/// A performance that cannot be played; its message says which event is wrong and how.
class PerformanceError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a JSON array of events in time order: `{"quarter": q, "pitch": p, "velocity": v}` and
/// `{"quarter": q, "pedal": true}`. Throws `PerformanceError`.
std::vector<PlayedEvent> readPerformance(const QByteArray& json);

struct TakeOptions {
    /// Of the lesson, from 0 to 9: each level narrows the windows in which a key is in time.
    unsigned difficulty = 1;
    /// The hand that auto-play plays, in a practice take; without one the take is performed.
    std::optional<HandType> autoPlayHand;
};

/// What the lesson player made of a take.
struct TakeFigures {
    // Verdicts, each counted once.
    int correct = 0;
    int incorrectTime = 0;
    int incorrectPitch = 0;
    int extraneous = 0;
    int absent = 0;
    /// Expected notes that the take ended before judging.
    int pending = 0;
    /// The song's score with its bonus.
    double points = 0;
    int stars = 0;
    /// Per cent of what was struck or missed.
    double accuracy = 0;

    /// One line, in the order of the fields.
    std::string toJson() const;
};

/// Plays performances of one score through the lesson player as the learner's MIDI keyboard would: the key path with
/// its pedal, the evaluation, the marks on the score and the scoring. It runs the score's own tempo on a clock of its
/// own, with no sound and no window, and keeps its files in a folder of its own.
class Judge {
public:
    /// Reads and engraves the score. Throws what the reader throws.
    Judge(std::string_view musicXml, const TakeOptions& options);
    ~Judge();

    /// Where a moment of the score falls on the play clock, in milliseconds from the start of the take.
    double millisAt(double quarter) const;

    /// One take from the count-in to the end of the score.
    TakeFigures perform(std::span<const PlayedEvent> events);

private:
    class Player;
    std::unique_ptr<Player> _player;
};

/// Plays the performance in one file against the score in another, and prints the take's figures as one line of JSON.
/// The options come as typed: a difficulty, and "left" or "right" for auto-play, either of them empty when not given.
/// Returns the exit status: 2 for a performance or an option that cannot be used, 1 for a score that cannot be played.
int judgeFromCommandLine(const QString& scoreFile, const QString& performanceFile, const QString& difficulty,
                         const QString& autoPlayHand);

} // namespace velmora
