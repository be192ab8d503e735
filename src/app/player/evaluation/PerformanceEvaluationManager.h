#pragma once

#include "app/data/events/DeviceEvents.h"
#include "app/player/evaluation/EvaluationEvents.h"
#include "app/player/evaluation/EvaluationNote.h"
#include "platform/core/Scope.h"
#include "platform/framework/EventBus.h"

#include <span>
#include <unordered_set>

namespace velmora {

class EngravoAdapter;
class LessonPlayerModel;
class LocalSettingService;

/// Judges the learner's keys against the score while a take runs, and sends an `EvaluationEvent` for each verdict.
/// A press is timed by the play clock's last tick.
class PerformanceEvaluationManager {
public:
    PerformanceEvaluationManager(EventBus& bus, EngravoAdapter& engravo, LessonPlayerModel& lessonModel,
                                 LocalSettingService& settings);

    /// A press that is nearer than this to its note is correct.
    unsigned correctTimeOffsetMS() const { return _correctTimeOffsetMS; }
    /// A press up to this far away still takes its note, as mistimed. Once it has passed, the note is missed.
    unsigned absentTimeOffsetMS() const { return _absentTimeOffsetMS; }

    /// A key that `isReplayed` is known to be down already.
    void device_onKeyDown(const DeviceEvent& event, bool isReplayed = false);
    void device_onKeyUp(const DeviceEvent& event);

    /// Every note that the take expects, in order of time, with its verdict so far.
    const EvaluationNoteGroups& noteGroups() const { return _noteGroups; }

    /// The group that a press of this pitch would take now, or null. Of two equally near, the earlier.
    EvaluationNoteGroup* getClosestNoteWithPitch(int midiPitch) const;

private:
    using Key = std::shared_ptr<KeyboardNote>;

    void handlePrepareToPlay();
    void setWindows(double tempo, unsigned difficulty);
    void onTick();

    void judge(const Key& key);
    void strike(EvaluationNoteGroup& group, const Key& key);
    void sendPressVerdict(EvaluationEvent::Type type, EvaluationNote verdict);
    void sendNoteVerdict(const std::shared_ptr<EvaluationNote>& note, bool isCorrect);
    void closePassedWindows();
    void followTies(EvaluationNoteGroup& group);
    void checkTiedGroup(const EvaluationNoteGroup& group);

    double now() const;
    /// In whole milliseconds, either way.
    double distanceTo(const EvaluationNoteGroup& group) const;

    EventBus& _bus;
    EngravoAdapter& _engravo;
    LessonPlayerModel& _lessonModel;
    LocalSettingService& _settings;
    unsigned _correctTimeOffsetMS = 0;
    unsigned _absentTimeOffsetMS = 0;
    /// A take is prepared, but its clock has not ticked yet.
    bool _firstTick = false;
    /// In order of time.
    EvaluationNoteGroups _noteGroups;
    /// The tail of `_noteGroups` whose windows have not closed.
    std::span<const std::shared_ptr<EvaluationNoteGroup>> _pendingNoteGroups;
    /// The groups whose tied notes are still to be judged.
    std::vector<EvaluationNoteGroup*> _pendingTiedNotes;
    /// The learner's keys that are down, in the order they went down.
    std::vector<Key> _pressedKeys;
    /// A mark on the score sends its press again, which must not be judged twice.
    std::unordered_set<Key> _evaluatedKeyPresses;
    /// The heads coloured as mistimed.
    std::vector<std::shared_ptr<const EvaluationNote>> _pinkNotes;
    Scope _scope;
};

} // namespace velmora
