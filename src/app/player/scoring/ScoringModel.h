#pragma once

namespace velmora {

/// The running tally of a take, kept while instant feedback is on.
struct ScoringModel {
    double noteScore = 0;
    double rhythmScore = 0;
    double bonusScore = 0;
    /// Correct verdicts so far; no fault breaks it.
    int streak = 0;

    void resetScores() { *this = {}; }
};

} // namespace velmora
