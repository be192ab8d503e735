#pragma once

#include "app/data/records/Enumerations.h"
#include "app/data/records/lessons/VMALesson.h"
#include "app/data/records/users/Badge.h"
#include "app/data/records/users/PracticeRecord.h"
#include "app/data/records/users/UserSegment.h"
#include "platform/framework/EventBus.h"

#include <functional>

namespace velmora {

class EngravoAdapter;
class VelmoraModel;

/// In these modes play and pause go to the video. In all others they start and end a take.
constexpr bool isVideoLed(LessonModeType mode)
{
    return mode == LessonModeType::PLAY || mode == LessonModeType::FOLLOW_ALONG;
}

/// In these modes the learner's keys get verdicts.
constexpr bool isJudged(LessonModeType mode)
{
    return mode == LessonModeType::PRACTICE || mode == LessonModeType::PERFORM;
}

/// The state of the lesson player. Its setters announce a change on the bus; lessons, steps and segments are told
/// apart by identity.
class LessonPlayerModel {
public:
    LessonPlayerModel(EventBus& bus, VelmoraModel& velmoraModel) : _bus(bus), _velmoraModel(velmoraModel) {}

    /// Null until a lesson is opened, as are the step and the segment.
    const std::shared_ptr<VMALesson>& currentLesson() const { return _lesson; }
    /// Takes the lesson's default tempo and makes its steps, but chooses none of them. `lesson` is not null.
    void setCurrentLesson(std::shared_ptr<VMALesson> lesson);

    const UserSegments& userSegments() const { return _userSegments; }
    /// The last step when all are complete; null when there are none.
    std::shared_ptr<UserSegment> firstIncompleteSegment() const;
    std::shared_ptr<UserSegment> getUserSegmentBySegmentIdAndMode(unsigned segmentId, LessonModeType mode) const;

    const std::shared_ptr<UserSegment>& currentUserSegment() const { return _userSegment; }
    /// Sets the segment and then the mode. `userSegment` is not null.
    void setCurrentUserSegment(std::shared_ptr<UserSegment> userSegment);

    const std::shared_ptr<LessonSegment>& currentSegment() const { return _segment; }
    void setCurrentSegment(std::shared_ptr<LessonSegment> segment);

    LessonModeType currentMode() const { return _mode; }
    /// Performing returns to the lesson's default tempo.
    void setCurrentMode(LessonModeType mode);

    PlayModeType playMode() const { return _playMode; }
    void setPlayMode(PlayModeType playMode);

    /// None while the open lesson has no default tempo and the learner has chosen no other.
    const std::optional<Tempo>& currentTempo() const { return _tempo; }
    /// Every choice counts as a change, even one of the same beats per minute.
    void setCurrentTempo(const Tempo& tempo);
    // Both are 0 when there is no such tempo.
    unsigned currentBeatsPerMinute() const { return _tempo ? _tempo->beatsPerMinute : 0; }
    unsigned defaultBeatsPerMinute() const;
    /// The current tempo as a share of the default one; 1 where the video leads.
    double getTempoFactorForActiveLessonMode() const;
    /// The lesson's tracks that were recorded at the current tempo.
    const std::vector<AudioTrack>& currentAccompaniments() const { return _accompaniments; }

    HandType autoPlayHand() const { return _autoPlayHand; }
    void setAutoPlayHand(HandType hand);
    /// Whether a take's auto-play plays the notes of this hand, which the learner is then neither asked for nor
    /// scored on.
    bool playsForLearner(bool isLeftHanded) const;

    std::optional<NotationLabelStyle> notationLabelStyle() const { return _labelStyle; }
    /// Is not announced, and shows at the next render. Does nothing while there is no adapter.
    void setNotationLabelStyle(NotationLabelStyle style);

    /// NaN while no video is loaded.
    double currentSegmentSeconds() const { return timeTrait ? timeTrait() : NaN; }

    /// Set by the adapter itself, for as long as it lives.
    EngravoAdapter* engravoAdapter = nullptr;
    /// Tells the video's time in seconds. Whoever sets it must clear it before the video goes.
    std::function<double()> timeTrait;

    bool accompanimentsEnabled = true;
    bool instantFeedbackEnabled = true;
    bool loopingEnabled = false;
    bool metronomeEnabled = true;
    bool recordingEnabled = false;

    /// The take covers the whole score, so it counts.
    bool doScoring = true;
    /// The record of the running or last take; after its upload, the one that the web service stored.
    std::shared_ptr<PracticeRecord> currentRecord;
    double currentRecordEarnedTimePoints = NaN;
    double currentRecordEarnedPerformancePoints = NaN;
    double currentRecordEarnedStars = NaN;
    std::vector<Badge> badgesAwardedForLastPracticeRecord;

private:
    void useDefaultTempo();
    void changeTempo(std::optional<Tempo> tempo);

    EventBus& _bus;
    VelmoraModel& _velmoraModel;
    std::shared_ptr<VMALesson> _lesson;
    UserSegments _userSegments;
    std::shared_ptr<UserSegment> _userSegment;
    std::shared_ptr<LessonSegment> _segment;
    LessonModeType _mode = LessonModeType::PRACTICE;
    PlayModeType _playMode = PlayModeType::STOPPED;
    std::optional<Tempo> _tempo;
    /// The tempo came from the learner, not from the lesson.
    bool _tempoWasChosen = false;
    std::vector<AudioTrack> _accompaniments;
    HandType _autoPlayHand = HandType::NONE;
    std::optional<NotationLabelStyle> _labelStyle;
};

} // namespace velmora
