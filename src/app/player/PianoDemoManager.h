#pragma once

#include "app/data/events/DeviceEvents.h"
#include "platform/core/Scope.h"
#include "platform/framework/EventBus.h"

#include <map>

namespace velmora::notation {
struct ChordSliceModel;
struct NoteModel;
struct PlayElapseEvent;
} // namespace velmora::notation

namespace velmora {

class EngravoAdapter;
class IVelmoraJUCE;
class LessonPlayerModel;

/// Auto-play: presses the score's notes as the cursor reaches them. In practice it sounds the hands that the learner
/// chose; in follow-along it only lights the keys.
class PianoDemoManager {
public:
    PianoDemoManager(EventBus& bus, LessonPlayerModel& lessonModel, IVelmoraJUCE& midi, EngravoAdapter& engravo)
        : _bus(bus), _lessonModel(lessonModel), _midi(midi), _engravo(engravo)
    {}

    /// Begins to listen to the play clock.
    void init();

    /// The keys to strike at a slice, each with the time at which it falls due for release.
    std::vector<KeyboardNote> findNotes(const notation::ChordSliceModel& slice, double playMillis = 0) const;

private:
    /// A hand lets go of its whole chord at once.
    struct Hand {
        std::vector<KeyboardNote> held;
        Connection releaseTimer;
        Scope delayedPresses;
    };

    bool autoPlaybackEnabled() const;
    bool shouldPlayNote(const KeyboardNote& note) const;
    bool isSounding() const;
    Hand& handOf(const KeyboardNote& note) { return note.isLeftHanded ? _left : _right; }

    double releaseMillisOf(const notation::NoteModel& note, double playMillis) const;

    void onPlayElapse(const notation::PlayElapseEvent& event);
    void onPlayTick(double adjustedMillis);
    void onPlayFinished();
    void press(Hand& hand, const std::vector<KeyboardNote>& notes);
    void release(Hand& hand);
    void releaseNote(const KeyboardNote& note);
    void announce(EventType<DeviceEvent> type, const KeyboardNote& note);

    EventBus& _bus;
    LessonPlayerModel& _lessonModel;
    IVelmoraJUCE& _midi;
    EngravoAdapter& _engravo;
    /// Pressed and not yet due for release.
    std::vector<KeyboardNote> _playedNotes;
    /// When each pitch was last let go, by the wall clock.
    std::map<int, double> _noteReleaseTimeMap;
    Hand _left;
    Hand _right;
    Scope _scope;
};

} // namespace velmora
