/*
 * Turns each verdict into counts and points in two places. The song's score is kept for each take,
 * whereas the running tally moves only while instant feedback is on. Both are emptied when play
 * starts, and the notes of the score are then counted afresh, because that count decides what one
 * note is worth.
 */
#include "app/player/scoring/ScoringManager.h"

#include "app/data/events/LessonChangeEvents.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player/evaluation/EvaluationNote.h"
#include "app/player/scoring/ScoringModel.h"
#include "app/player/scoring/SongScoringModel.h"

namespace velmora {
namespace {

constexpr int CORRECT_NOTE_POINTS = 5;
constexpr int CORRECT_RHYTHM_POINTS = 5;
constexpr int INCORRECT_POINTS = 0;
constexpr int TIMES_TWO_STREAK_LENGTH = 20;

} // namespace

ScoringManager::ScoringManager(EventBus& bus, EngravoAdapter& engravo, LessonPlayerModel& lessonModel,
                               SongScoringModel& songScoring, ScoringModel& tally)
    : _engravo(engravo), _lessonModel(lessonModel), _songScoring(songScoring), _tally(tally)
{
    _scope.on(bus, PlayModeChangeEvent::PLAY_MODE_CHANGED, [this] {
        if (_lessonModel.playMode() == PlayModeType::PLAYING)
            reset();
    });
    const auto count = [&](EvaluationEvent::Type type, auto handler) {
        // The handlers take a reference, so each of these events must carry a note.
        _scope.on(bus, type,
                  [this, handler](const EvaluationEvent& event) { (this->*handler)(*event.evaluationNote); });
    };
    count(EvaluationEvent::CORRECT_EVALUATION_NOTE, &ScoringManager::onCorrectEvaluation);
    count(EvaluationEvent::ABSENT_EVALUATION_NOTE, &ScoringManager::onAbsentEvaluation);
    count(EvaluationEvent::EXTRANEOUS_EVALUATION_NOTE, &ScoringManager::onExtraneousEvaluationNote);
    count(EvaluationEvent::INCORRECT_PITCH_EVALUATION_NOTE, &ScoringManager::onIncorrectPitchEvaluation);
    count(EvaluationEvent::INCORRECT_TIME_EVALUATION_NOTE, &ScoringManager::onIncorrectTimeEvaluation);
}

void ScoringManager::reset()
{
    _songScoring.resetScores();
    _tally.resetScores();
    // With no score rendered, the note counts stay as they were, since `resetScores` does not
    // touch them.
    if (_engravo.hasRenderedScore())
        _songScoring.findAllNoteTypes(_engravo.score()->systems, [this](const notation::ChordModel& chord) {
            return _lessonModel.playsForLearner(isLeftHanded(chord));
        });
}

void ScoringManager::onCorrectEvaluation(const EvaluationNote& note)
{
    ++_songScoring.numRhythmAccurate;
    // The streak goes first because the points below are multiplied by it: the verdict that lifts
    // it to 3 already earns a factor of 1.03.
    _songScoring.calculateStreak(true, note.measureId());
    // The first note of the chord gives the type for the verdict.
    _songScoring.caluculateNoteScore(note.note->chord->notes.front()->type, 1);
    // The tally's streak stops at 21, which is enough to keep the bonus on.
    if (_lessonModel.instantFeedbackEnabled && _tally.streak <= TIMES_TWO_STREAK_LENGTH)
        ++_tally.streak;
    addToTally(CORRECT_NOTE_POINTS, CORRECT_RHYTHM_POINTS);
}

void ScoringManager::onAbsentEvaluation(const EvaluationNote& note)
{
    _songScoring.calculateStreak(false, note.measureId());
    ++_songScoring.numMissed;
}

void ScoringManager::onExtraneousEvaluationNote(const EvaluationNote&)
{
    // Such a press belongs to no note of the score, so there is no measure to report and the
    // streak stands. It still costs the points of a whole note through `getPointReduction`.
    ++_songScoring.numWrong;
}

void ScoringManager::onIncorrectPitchEvaluation(const EvaluationNote& press)
{
    _songScoring.calculateStreak(false, press.correctNote->measureId());
    ++_songScoring.numWrong;
    addToTally(CORRECT_NOTE_POINTS, INCORRECT_POINTS);
}

void ScoringManager::onIncorrectTimeEvaluation(const EvaluationNote& press)
{
    _songScoring.calculateStreak(false, press.correctNote->measureId());
    ++_songScoring.numRhythmInAccurate;
    addToTally(INCORRECT_POINTS, CORRECT_RHYTHM_POINTS);
}

void ScoringManager::addToTally(int notePoints, int rhythmPoints)
{
    if (!_lessonModel.instantFeedbackEnabled)
        return;
    _tally.noteScore += notePoints;
    _tally.rhythmScore += rhythmPoints;
    // The bonus comes on top of the points. The 20th correct verdict brings the streak to 20 and
    // so adds 5, 5 and a bonus of 20.
    if (_tally.streak >= TIMES_TWO_STREAK_LENGTH)
        _tally.bonusScore += (notePoints + rhythmPoints) * 2;
}

} // namespace velmora
