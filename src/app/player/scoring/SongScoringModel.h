#pragma once

#include "app/player/ScoreNotes.h"
#include "notation/model/NoteTypes.h"
#include "platform/core/Number.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora::notation {
struct SystemModel;
}

namespace velmora {

class VelmoraLogger;

/// A named run of measures, which earns a bonus when it is played, or left, without a fault.
struct BonusSection {
    // The ids of its first and last measure.
    double sectionStartNumber = 0;
    double sectionEndNumber = 0;
    std::string sectionName;
    // None until judged.
    std::optional<bool> isPerfectSection;
    std::optional<bool> isPerfectTransition;

    int getSectionLength() const { return toInt(sectionEndNumber - sectionStartNumber + 1); }
    void resetChecks() { isPerfectSection = isPerfectTransition = std::nullopt; }
};

/// The counts of one take, and the formulas that make points, stars and a percentage of them.
class SongScoringModel {
public:
    using Systems = std::span<notation::SystemModel* const>;

    /// Sets the model up for a newly rendered score, as the score is shown, and leaves the take's counts alone.
    void setUpForScore(Systems systems, VelmoraLogger& logger);
    // The steps of that set-up. A take counts again without the chords that the application plays for the learner.
    void findAllNoteTypes(Systems systems, const ChordFilter& isPlayedForLearner = {});
    void findAllSections(Systems systems);
    void setVelmoraLogger(VelmoraLogger& logger) { _logger = &logger; }

    /// Forgets the take, but not the score.
    void resetScores();
    /// To be told of every verdict on a note of the score, before its points are taken.
    void calculateStreak(bool isCorrect, double measureId);
    /// Awards the points of an accurate note.
    double caluculateNoteScore(std::optional<notation::NoteType> type, double factor);

    /// The points of a whole note.
    double getPointMultiplier() const;
    double getPointReduction() const { return numWrong * getPointMultiplier(); }
    double getStreakMultiplier() const;
    double getSongScore() const;
    double getBonusScore() const;
    double getTotalPerformanceScore() const { return getSongScore() + getBonusScore(); }
    /// From 0 to 5.
    int getStarsScore() const;
    int getTotalNumNotes() const { return numWholeNotes + numHalfNotes + numQuarterNotes + numUnderQuarterNotes; }
    int getAllNotesPlayed() const { return numRhythmAccurate + numRhythmInAccurate + numWrong; }
    /// The accurate notes among all that were struck or missed. Lowers their count to that of the printed notes.
    double getPracticePercentage();

    /// The scale of scores, bonuses and star thresholds.
    double currentDifficulityType = 1;
    /// A factor in the points of every note.
    double currentTempo = 1;
    /// Whether sections earn their bonuses.
    bool performanceMode = false;

    // The printed notes of the score.
    int numWholeNotes = 0;
    int numHalfNotes = 0;
    int numQuarterNotes = 0;
    int numUnderQuarterNotes = 0;
    std::vector<BonusSection> sections;

    // The take.
    int numRhythmAccurate = 0;
    int numRhythmInAccurate = 0;
    int numWrong = 0;
    int numMissed = 0;
    /// The points of each accurate note, in order.
    std::vector<double> notesScores;
    /// Clean measures in a row.
    int currentStreak = 0;
    int numPerfectSections = 0;
    int numPerfectTransitions = 0;

private:
    int& countOf(std::optional<notation::NoteType> type);
    void creditSections(double measureId);
    void judgeSection(BonusSection& section);

    /// The last verdict was a correct one.
    bool _currentMeasureStreak = true;
    double _lastStreakMeasure = 0;
    VelmoraLogger* _logger = nullptr;
};

} // namespace velmora
