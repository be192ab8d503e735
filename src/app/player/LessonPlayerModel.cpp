/*
 * Holds what the player is working on and tells the bus when it changes. The setters for lesson,
 * segment, mode and play mode return early on an equal value, announce the coming change, store it
 * and announce it again, so listeners of the first event still read the old state from the model.
 * Choosing a step passes its segment and mode on to their own setters. Tempo changes from the
 * learner, a new lesson or performing all meet in `changeTempo`, which also picks the matching
 * accompaniments.
 */
#include "app/player/LessonPlayerModel.h"

#include "app/data/events/LessonChangeEvents.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/models/VelmoraModel.h"
#include "app/data/util/Find.h"
#include "app/player/EngravoAdapter.h"

namespace velmora {

void LessonPlayerModel::setCurrentLesson(std::shared_ptr<VMALesson> lesson)
{
    if (lesson == _lesson)
        return;
    // Holds both lessons, so the old one stays alive until all the events below have been sent.
    const LessonChangeEvent change{.lesson = std::move(lesson), .oldLesson = _lesson};
    _bus.dispatch(LessonChangeEvent::LESSON_CHANGING, change);
    _lesson = change.lesson;
    accompanimentsEnabled = !_lesson->audioTracks.empty();
    // Reads `_lesson`, so it must follow the assignment above. `LESSON_CHANGED` waits until tempo,
    // accompaniments and steps all belong to the new lesson.
    useDefaultTempo();
    _userSegments = _lesson->createUserSegments(_velmoraModel.currentUser);
    _bus.dispatch(LessonChangeEvent::LESSON_CHANGED, change);
    _bus.dispatch(LessonPlayerEvent::LESSON_CHANGED);
}

std::shared_ptr<UserSegment> LessonPlayerModel::firstIncompleteSegment() const
{
    const auto step = findFirst(_userSegments, [](const auto& candidate) { return !candidate->isComplete(); });
    // `step` is null both when all steps are complete and when there are none; the second test
    // keeps `back()` from being called on an empty list.
    return step || _userSegments.empty() ? step : _userSegments.back();
}

std::shared_ptr<UserSegment> LessonPlayerModel::getUserSegmentBySegmentIdAndMode(unsigned segmentId,
                                                                                 LessonModeType mode) const
{
    return findFirst(_userSegments,
                     [&](const auto& step) { return step->segment->id == segmentId && step->mode == mode; });
}

void LessonPlayerModel::setCurrentUserSegment(std::shared_ptr<UserSegment> userSegment)
{
    if (userSegment == _userSegment)
        return;
    if (_userSegment)
        _userSegment->selected = false;
    // The step is in place before its segment and mode are announced, so their listeners already
    // find the new one. `USER_SEGMENT_CHANGED` comes last and is sent even if segment and mode
    // stay the same.
    _userSegment = std::move(userSegment);
    _userSegment->selected = true;
    setCurrentSegment(_userSegment->segment);
    setCurrentMode(_userSegment->mode);
    _bus.dispatch(LessonPlayerEvent::USER_SEGMENT_CHANGED);
}

void LessonPlayerModel::setCurrentSegment(std::shared_ptr<LessonSegment> segment)
{
    if (segment == _segment)
        return;
    const LessonSegmentChangeEvent change{.segment = std::move(segment), .oldSegment = _segment};
    _bus.dispatch(LessonSegmentChangeEvent::LESSON_SEGMENT_CHANGING, change);
    _segment = change.segment;
    _bus.dispatch(LessonSegmentChangeEvent::LESSON_SEGMENT_CHANGED, change);
    _bus.dispatch(LessonPlayerEvent::SEGMENT_CHANGED);
}

void LessonPlayerModel::setCurrentMode(LessonModeType mode)
{
    if (mode == _mode)
        return;
    const LessonModeChangeEvent change{.lessonMode = mode, .oldLessonMode = _mode};
    _bus.dispatch(LessonModeChangeEvent::LESSON_MODE_CHANGING, change);
    _mode = mode;
    // Runs after `_mode` is stored and before `LESSON_MODE_CHANGED`, whose listeners thus read the
    // default tempo. If the learner chose no tempo, the default is already in use and no tempo
    // event is sent.
    if (mode == LessonModeType::PERFORM && _lesson && _tempoWasChosen)
        useDefaultTempo();
    _bus.dispatch(LessonModeChangeEvent::LESSON_MODE_CHANGED, change);
    _bus.dispatch(notation::PlayEvent::PLAY_CLEAR_KEYBOARD);
    _bus.dispatch(LessonPlayerEvent::MODE_CHANGED);
}

void LessonPlayerModel::setPlayMode(PlayModeType playMode)
{
    if (playMode == _playMode)
        return;
    const PlayModeChangeEvent change{.playMode = playMode, .oldPlayMode = _playMode};
    _bus.dispatch(PlayModeChangeEvent::PLAY_MODE_CHANGING, change);
    _playMode = playMode;
    _bus.dispatch(PlayModeChangeEvent::PLAY_MODE_CHANGED, change);
}

void LessonPlayerModel::setCurrentTempo(const Tempo& tempo)
{
    // Remembered so that a later change to performing knows there is a choice to undo.
    _tempoWasChosen = true;
    changeTempo(tempo);
}

void LessonPlayerModel::useDefaultTempo()
{
    _tempoWasChosen = false;
    changeTempo(_lesson->defaultTempo());
}

void LessonPlayerModel::changeTempo(std::optional<Tempo> tempo)
{
    // Going from no tempo to no tempo is the one case that is not announced.
    if (!tempo && !_tempo)
        return;
    _tempo = std::move(tempo);
    _accompaniments.clear();
    // The beats per minute must match exactly: at 79, a track recorded at 80 is left out. Without
    // a tempo the list stays empty.
    if (_lesson && _tempo)
        std::ranges::copy_if(_lesson->audioTracks, std::back_inserter(_accompaniments),
                             [this](const AudioTrack& track) { return track.tempo == _tempo->beatsPerMinute; });
    _bus.dispatch(LessonTempoChangeEvent::CUSTOM_TEMPO_CHANGED, {.tempo = _tempo});
}

unsigned LessonPlayerModel::defaultBeatsPerMinute() const
{
    return _lesson ? _lesson->defaultTempo().value_or(Tempo()).beatsPerMinute : 0;
}

double LessonPlayerModel::getTempoFactorForActiveLessonMode() const
{
    // Held as doubles because the beats are unsigned: 60 against a default of 120 gives 0.5, where
    // whole-number division would give 0.
    const double current = currentBeatsPerMinute();
    const double fullSpeed = defaultBeatsPerMinute();
    return isVideoLed(_mode) || current == 0 || fullSpeed == 0 ? 1 : current / fullSpeed;
}

void LessonPlayerModel::setAutoPlayHand(HandType hand)
{
    if (std::exchange(_autoPlayHand, hand) != hand)
        _bus.dispatch(LessonPlayerEvent::AUTO_PLAY_CHANGED);
}

bool LessonPlayerModel::playsForLearner(bool isLeftHanded) const
{
    // With auto-play on `LEFT_HAND` while practising, this is true for left-hand notes and false
    // for right-hand ones. With `NONE`, or in another mode, it is false for both.
    return _mode == LessonModeType::PRACTICE &&
           (_autoPlayHand == HandType::BOTH_HANDS ||
            _autoPlayHand == (isLeftHanded ? HandType::LEFT_HAND : HandType::RIGHT_HAND));
}

void LessonPlayerModel::setNotationLabelStyle(NotationLabelStyle style)
{
    // Without an adapter the style is not stored either, so the same request is not mistaken for a
    // repeat once there is one.
    if (style == _labelStyle || !engravoAdapter)
        return;
    _labelStyle = style;
    engravoAdapter->hideNoteNames = style == NotationLabelStyle::NONE;
    // `NONE` leaves this flag as it was, since it only hides the names.
    if (style != NotationLabelStyle::NONE)
        engravoAdapter->renderFingeringAsNote = style == NotationLabelStyle::NOTE_NAMES;
}

} // namespace velmora
