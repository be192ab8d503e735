/*
 * Stops the play mode and the performance manager first. A looping take then starts again and
 * skips all that follows, while any other may have its recording saved and, if it was complete and
 * scored, becomes a practice record. That record is filled from the scoring model and handed to
 * the record manager, whose reply comes back to `onReply`. Results are shown only if the model
 * still holds the record object that this take ended with.
 */
#include "app/player/commands/Cmd_Performance_Stop.h"

#include "app/data/events/EngravoEvents.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player/PerformanceManager.h"
#include "app/player/PracticeRecords.h"
#include "app/player/scoring/SongScoringModel.h"
#include "platform/io/Conversions.h"

namespace velmora {
namespace {

/// The web service takes the total score in this unit.
constexpr double TOTAL_SCORE_UNIT = 2500;

} // namespace

void Cmd_Performance_Stop::execute()
{
    _model.setPlayMode(PlayModeType::STOPPED);
    _performanceManager.stop();
    _bus.dispatch(EngravoStopEvent::STOP);
    if (_event.playAfterStop)
        return _bus.dispatch(PerformanceEvent::START_PERFORMANCE, {.shortCountIn = true});
    if (_model.recordingEnabled)
        _bus.dispatch(RecordingEvent::SAVE_RECORDING);
    // Kept so that `onReply` can tell by pointer whether a later take has replaced the model's
    // record.
    _record = _model.currentRecord;
    if (!_event.performanceComplete || !_model.doScoring || !_record)
        return;
    completeRecord();
    then(_recordManager.recordPracticeRecord({*_record}), [this](const AddRecordsReply& reply) { onReply(reply); });
}

void Cmd_Performance_Stop::completeRecord()
{
    PracticeRecord& record = *_record;
    record.duration = record.date.msecsTo(dateFromMillis(Clock::current().now()));
    record.totalNotes = _scoring.getTotalNumNotes();
    record.rhythmAccNotes = _scoring.numRhythmAccurate;
    record.rhythmInAccNotes = _scoring.numRhythmInAccurate;
    record.missedNotes = _scoring.numMissed;
    record.wrongNotes = _scoring.numWrong;
    record.starScore = _scoring.getStarsScore();
    record.scorePercentage = roundHalfUp(_scoring.getPracticePercentage());
    if (_model.currentMode() == LessonModeType::PERFORM) {
        record.tempo = 1;
        record.noteScore = _scoring.getSongScore();
        // A raw total of 5000 is stored as 2.
        record.totalScore = _scoring.getTotalPerformanceScore() / TOTAL_SCORE_UNIT;
        record.bonusScore = _scoring.getBonusScore();
    } else {
        // Any tempo but the default is stored as 0.5: with a default of 120, a take at 120 gives 1
        // and one at 90 gives 0.5.
        record.tempo = _model.currentBeatsPerMinute() == _model.defaultBeatsPerMinute() ? 1 : 0.5;
    }
}

void Cmd_Performance_Stop::onReply(const AddRecordsReply& reply)
{
    const bool anotherTakeHasBegun = _model.currentRecord != _record;
    // A new take's record must not be overwritten by this reply, so the model and the results view
    // are left alone here.
    if (!reply.user || reply.practiceRecords.empty() || anotherTakeHasBegun)
        return applyUserTotals(reply, *_user, _bus);
    reply.user->copyInto(*_user);
    // The model is filled before the events below go out, so that their handlers find this take's
    // figures.
    _model.currentRecord = std::make_shared<PracticeRecord>(reply.practiceRecords.front());
    _model.currentRecordEarnedTimePoints = reply.timeSessionPointsAwarded;
    _model.currentRecordEarnedPerformancePoints = reply.performanceSessionPointsAwarded;
    _model.currentRecordEarnedStars = reply.starsAwarded;
    _model.badgesAwardedForLastPracticeRecord = reply.badges;
    _bus.dispatch(SongProgressEvent::CLOSE_ALL_SONGS);
    _bus.dispatch(SongProgressEvent::SCORES_INVALIDATED);
    _bus.dispatch(LessonPlayerEvent::OPEN_RESULTS);
    _bus.dispatch(LessonPlayerEvent::DISABLE_PLAY_BUTTON);
}

} // namespace velmora
