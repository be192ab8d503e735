#pragma once

#include "app/player/evaluation/EvaluationEvents.h"
#include "platform/core/Scope.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class EngravoAdapter;
class LessonPlayerModel;
struct ScoringModel;
class SongScoringModel;

/// Counts the verdicts of a take into the song's score and the running tally, and resets both when play starts.
class ScoringManager {
public:
    ScoringManager(EventBus& bus, EngravoAdapter& engravo, LessonPlayerModel& lessonModel,
                   SongScoringModel& songScoring, ScoringModel& tally);

    /// Forgets the last take, and counts only the notes that the learner is to play in the next.
    void reset();

private:
    void onCorrectEvaluation(const EvaluationNote& note);
    void onAbsentEvaluation(const EvaluationNote& note);
    void onExtraneousEvaluationNote(const EvaluationNote& press);
    void onIncorrectPitchEvaluation(const EvaluationNote& press);
    void onIncorrectTimeEvaluation(const EvaluationNote& press);
    void addToTally(int notePoints, int rhythmPoints);

    EngravoAdapter& _engravo;
    LessonPlayerModel& _lessonModel;
    SongScoringModel& _songScoring;
    ScoringModel& _tally;
    Scope _scope;
};

} // namespace velmora
