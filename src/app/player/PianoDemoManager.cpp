/*
 * Turns the movement of the play cursor into key presses and releases. When the cursor reaches a
 * slice, its struck notes are split by hand, remembered with their release times and pressed.
 * Later clock ticks compare those times with the play position and pick out the notes that are
 * due. Presses and releases go out as device events, and in practice mode to the MIDI engine as
 * well. The release times follow the play clock, while the restrike gap and the release timer
 * follow the wall clock.
 */
#include "app/player/PianoDemoManager.h"

#include "app/audio/native/IVelmoraJUCE.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player/ScoreNotes.h"
#include "notation/model/ScoreModel.h"
#include "notation/playback/MidiUtil.h"

namespace velmora {
namespace {

using namespace notation;

// Serves twice: a note falls due this much before its written end, and in practice the hand then
// lets go this much after the first due note.
constexpr Millis DEFAULT_RELEASE_BUFFER = 100ms;
/// No note is cut shorter than this.
constexpr Millis SHORTEST_HOLD = 50ms;
/// A key that is struck again stays dark this long, so that the eye sees two notes.
constexpr Millis RESTRIKE_GAP = 50ms;
constexpr std::uint32_t VELOCITY = 100;

} // namespace

void PianoDemoManager::init()
{
    _scope.on(_bus, PlayElapseEvent::PLAY_ELAPSE, [this](const PlayElapseEvent& event) { onPlayElapse(event); });
    _scope.on(_bus, PlayEvent::PLAY_TICK, [this](const PlayEvent& tick) { onPlayTick(tick.currentAdjustedMillis); });
    _scope.on(_bus, PlayEvent::PLAY_COMPLETE, [this] { onPlayFinished(); });
    _scope.on(_bus, PlayEvent::PLAY_CANCELED, [this] { onPlayFinished(); });
    _scope.on(_bus, LessonPlayerEvent::PAUSE_STOP, [this] { onPlayFinished(); });
}

bool PianoDemoManager::autoPlaybackEnabled() const
{
    // Practice mode also needs a hand to be chosen for auto-play; a video-led mode needs no such
    // choice.
    return isVideoLed(_lessonModel.currentMode()) || (isSounding() && _lessonModel.autoPlayHand() != HandType::NONE);
}

bool PianoDemoManager::shouldPlayNote(const KeyboardNote& note) const
{
    return isVideoLed(_lessonModel.currentMode()) || _lessonModel.playsForLearner(note.isLeftHanded);
}

bool PianoDemoManager::isSounding() const
{
    return _lessonModel.currentMode() == LessonModeType::PRACTICE;
}

std::vector<KeyboardNote> PianoDemoManager::findNotes(const ChordSliceModel& slice, double playMillis) const
{
    // While another piece is being rendered, the cursor still runs through the old one.
    if (!_engravo.pluginHelper().hasMeasureById(slice.measureSlice->id))
        return {};
    // Only notes that must be struck here are collected. One held over by a tie is skipped, since
    // its key is already down, and so is one without a pitch, which the dereference of the pitch
    // relies on.
    std::vector<KeyboardNote> notes;
    for (const ChordModel* chord : slice.chords)
        for (const NoteModel* note : chord->visibleNonRestNotes())
            if (isAttacked(*note))
                notes.push_back({.midiPitch = *MidiUtil::getMIDIPitchValue(*note),
                                 .duration = NoteDuration{playMillis, releaseMillisOf(*note, playMillis)},
                                 .isLeftHanded = isLeftHanded(*chord),
                                 .noteView = _engravo.locator().getViewByNote(*note)});
    return notes;
}

double PianoDemoManager::releaseMillisOf(const NoteModel& note, double playMillis) const
{
    const ChordSliceModel& slice = *note.chord->chordSlice;
    // A grace note has no duration, so its last division would lie before its first.
    const int lastDivision = slice.startDivisionIndex + std::max(note.duration - 1, 0);
    // This is the time of the last division that the note fills: a note of 4 divisions from
    // division 8 gives division 11.
    const double end = _engravo.getAdjustedTimeFromDivision({slice.measureSlice->id, lastDivision});
    // A tied note is held past its end, into the note that continues it: an end at 1500 ms gives
    // 1600.
    if (startsTie(note))
        return end + DEFAULT_RELEASE_BUFFER.count();
    const double early = end - DEFAULT_RELEASE_BUFFER.count();
    // With a start at 1000 ms, an end at 1500 gives 1400. An end at 1120 would leave a hold of 20
    // ms, so the note keeps its full length and falls due at 1120.
    return early - playMillis > SHORTEST_HOLD.count() ? early : end;
}

void PianoDemoManager::onPlayElapse(const PlayElapseEvent& event)
{
    if (!event.cursorPosition.chordSlice || !autoPlaybackEnabled())
        return;
    std::vector<KeyboardNote> left;
    std::vector<KeyboardNote> right;
    for (const KeyboardNote& note : findNotes(*event.cursorPosition.chordSlice, event.adjustedAttackTime)) {
        if (!shouldPlayNote(note))
            continue;
        (note.isLeftHanded ? left : right).push_back(note);
        _playedNotes.push_back(note);
    }
    // In this mode the notes are remembered, but no key is pressed or lit.
    if (_lessonModel.currentMode() == LessonModeType::PLAY)
        return;
    press(_left, left);
    press(_right, right);
}

void PianoDemoManager::onPlayTick(double adjustedMillis)
{
    if (!autoPlaybackEnabled())
        return;
    // The comparison is strict, so a note due at 1400 ms is let go by the first tick after 1400.
    const auto isDue = [&](const KeyboardNote& note) { return note.duration->releaseMillis < adjustedMillis; };
    for (const KeyboardNote& note : _playedNotes | std::views::filter(isDue))
        releaseNote(note);
    // Erasing waits until the loop is over, because the filtered view reads this same vector. The
    // same test picks the same notes both times.
    std::erase_if(_playedNotes, isDue);
}

void PianoDemoManager::onPlayFinished()
{
    release(_left);
    release(_right);
}

void PianoDemoManager::press(Hand& hand, const std::vector<KeyboardNote>& notes)
{
    // A slice with nothing new for this hand leaves its held chord down.
    if (notes.empty())
        return;
    // The old chord has to go before the new one replaces it in the hand, or its keys would never
    // be let go. This also stamps the release times that the restrike test below reads.
    release(hand);
    hand.held = notes;
    for (const KeyboardNote& note : notes) {
        if (isSounding())
            _midi.notePressed(note.midiPitch, VELOCITY);
        const auto released = _noteReleaseTimeMap.find(note.midiPitch);
        // The note sounds at once; only the lit key waits. A key let go 20 ms ago lights up 50 ms
        // from now, and one let go 60 ms ago lights up immediately.
        if (released != _noteReleaseTimeMap.end() && Clock::current().now() - released->second < RESTRIKE_GAP.count())
            hand.delayedPresses.after(RESTRIKE_GAP, [this, note] { announce(DeviceEvent::KEY_PRESSED, note); });
        else
            announce(DeviceEvent::KEY_PRESSED, note);
    }
}

void PianoDemoManager::release(Hand& hand)
{
    if (hand.held.empty())
        return;
    // A timer left running from this chord would cut off the next one.
    hand.releaseTimer.end();
    // A press that came after its release would leave the key lit.
    hand.delayedPresses.clear();
    // The hand is emptied before the events go out, so a release called again by a listener finds
    // nothing to do.
    for (const KeyboardNote& note : std::exchange(hand.held, {})) {
        if (isSounding())
            _midi.noteReleased(note.midiPitch);
        announce(DeviceEvent::KEY_RELEASED, note);
        _noteReleaseTimeMap[note.midiPitch] = Clock::current().now();
    }
}

void PianoDemoManager::releaseNote(const KeyboardNote& note)
{
    if (!isSounding())
        _midi.noteReleased(note.midiPitch);
    else if (Hand& hand = handOf(note); !hand.releaseTimer.isActive())
        hand.releaseTimer = Clock::current().after(DEFAULT_RELEASE_BUFFER, [this, &hand] { release(hand); });
}

void PianoDemoManager::announce(EventType<DeviceEvent> type, const KeyboardNote& note)
{
    // Listeners get a fresh note with pitch and hand alone, without its duration or view.
    const KeyboardNote key{.midiPitch = note.midiPitch, .isLeftHanded = note.isLeftHanded};
    _bus.dispatch(type, {.keyboardNote = std::make_shared<KeyboardNote>(key)});
}

} // namespace velmora
