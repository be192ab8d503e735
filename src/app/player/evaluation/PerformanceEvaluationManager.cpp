/*
 * Judges a take while it runs. Preparing builds the expected groups and the time windows; key
 * events keep the list of pressed keys and judge new presses; each tick closes windows that have
 * passed and judges tied notes. `_noteGroups` owns the groups, `_pendingNoteGroups` is a view of
 * those whose window is open or still to come, and `_pendingTiedNotes` points to those whose ties
 * are being followed. Verdicts go out on the bus, and a note's verdict is set once, as only
 * pending notes are judged.
 */
#include "app/player/evaluation/PerformanceEvaluationManager.h"

#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/settings/LocalSettingService.h"
#include "app/data/util/Find.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player/ScoreNotes.h"
#include "app/player/evaluation/ExpectedNotes.h"

namespace velmora {
namespace {

/// Each level of difficulty narrows the windows by this percentage of a beat.
constexpr double NARROWING_PER_LEVEL = 2.25;

bool isPending(const std::shared_ptr<EvaluationNote>& note)
{
    return note->evaluation == Verdict::PENDING;
}

/// Two voices on one key at one time. A grace note shares its slice with the main note, but is struck before it.
bool areInUnison(const EvaluationNoteGroup& first, const EvaluationNoteGroup& second)
{
    const notation::NoteModel& a = *first.notes.front()->note;
    const notation::NoteModel& b = *second.notes.front()->note;
    return first.midiPitch == second.midiPitch && a.chord->chordSlice == b.chord->chordSlice && !a.isGrace &&
           !b.isGrace;
}

} // namespace

PerformanceEvaluationManager::PerformanceEvaluationManager(EventBus& bus, EngravoAdapter& engravo,
                                                           LessonPlayerModel& lessonModel,
                                                           LocalSettingService& settings)
    : _bus(bus), _engravo(engravo), _lessonModel(lessonModel), _settings(settings)
{
    _scope.on(_bus, LessonPlayerEvent::PREPARE, [this] { handlePrepareToPlay(); });
    _scope.on(_bus, DeviceEvent::KEY_PRESSED, [this](const DeviceEvent& event) { device_onKeyDown(event); });
    _scope.on(_bus, DeviceEvent::KEY_RELEASED, [this](const DeviceEvent& event) { device_onKeyUp(event); });
    _scope.on(_bus, notation::PlayEvent::PLAY_TICK, [this] { onTick(); });
}

void PerformanceEvaluationManager::handlePrepareToPlay()
{
    const double tempo = _lessonModel.currentBeatsPerMinute();
    _firstTick = true;
    // These are plain pointers into `_noteGroups`, so they are dropped before the groups are.
    _pendingTiedNotes.clear();
    _noteGroups.clear();
    if (const auto& score = _engravo.score())
        _noteGroups = findExpectedNotes(
            *score, _engravo.locator(), _engravo.selection(), tempo,
            [this](const notation::ChordModel& chord) { return _lessonModel.playsForLearner(isLeftHanded(chord)); });
    // The view must be renewed whenever the vector is refilled, or it would refer to the old
    // groups.
    _pendingNoteGroups = _noteGroups;
    setWindows(tempo, _lessonModel.currentLesson()->difficulty);
    // `_pinkNotes` shares ownership of its notes, so the last take's heads can be reset even
    // though its groups are already gone.
    for (const auto& note : std::exchange(_pinkNotes, {}))
        note->colorHead(EvaluationNote::UNMARKED_COLOR);
}

void PerformanceEvaluationManager::setWindows(double tempo, unsigned difficulty)
{
    using namespace PerformanceEvaluationSetting;
    // The length of a beat in milliseconds, narrowed by difficulty. At tempo 120 and difficulty 5
    // it is 500 * (100 - 4 * 2.25) / 100 = 455. The 1.0 makes the subtraction a floating one, so
    // difficulty 0 does not wrap around.
    const double adjustedBeat = 60000 / tempo * (100 - (difficulty - 1.0) * NARROWING_PER_LEVEL) / 100;
    const auto window = [&](const VelmoraSetting& floor, const VelmoraSetting& shareOfBeat) {
        // The floor keeps fast tempos playable: of a beat of 455, a share of 0.2 gives 91, but a
        // floor of 100 would win.
        return toUint(
            std::max(_settings.getValue(floor).toDouble(), adjustedBeat * _settings.getValue(shareOfBeat).toDouble()));
    };
    _correctTimeOffsetMS = window(CORRECT_MS_FLOOR, CORRECT_BEAT_DIVISION);
    _absentTimeOffsetMS = window(INCORRECT_MS_FLOOR, CLOSE_BEAT_DIVISION);
}

void PerformanceEvaluationManager::device_onKeyDown(const DeviceEvent& event, bool isReplayed)
{
    const Key& key = event.keyboardNote;
    if (!key || !key->isUserPlayed || !isJudged(_lessonModel.currentMode()))
        return;
    // Noted even before the first tick, so that `onTick` can judge keys held from the count-in. A
    // replayed key is already in the list.
    if (!isReplayed)
        _pressedKeys.push_back(key);
    if (!_firstTick)
        judge(key);
}

void PerformanceEvaluationManager::device_onKeyUp(const DeviceEvent& event)
{
    const Key& key = event.keyboardNote;
    // The mode is not asked here, so a key still leaves the list if the mode changed while it was
    // down.
    if (!key || !key->isUserPlayed)
        return;
    // A release ends the press it belongs to. One that comes with a record of its own had no press that the keyboard
    // still knew of, so no key of that pitch is down.
    const auto own = std::ranges::find(_pressedKeys, key);
    const bool endsItsPress = own != _pressedKeys.end();
    if (endsItsPress)
        _pressedKeys.erase(own);
    else
        std::erase_if(_pressedKeys, [&](const Key& pressed) { return pressed->midiPitch == key->midiPitch; });
    for (EvaluationNoteGroup* group : _pendingTiedNotes)
        if (group->midiPitch == key->midiPitch && (!endsItsPress || !group->struckBy || group->struckBy == key))
            group->keyHasBeenReleased = true;
}

void PerformanceEvaluationManager::onTick()
{
    if (!isJudged(_lessonModel.currentMode()))
        return;
    // The flag must be down before the held keys are replayed, since `device_onKeyDown` judges
    // nothing while it is set.
    if (std::exchange(_firstTick, false)) {
        _evaluatedKeyPresses.clear();
        for (const Key& heldThroughCountIn : std::vector(_pressedKeys))
            device_onKeyDown({.keyboardNote = heldThroughCountIn}, true);
    }
    // Comes before the tie check, because closing a window can add a group whose ties are then
    // judged in the same tick.
    closePassedWindows();
    for (const EvaluationNoteGroup* group : std::vector(_pendingTiedNotes))
        checkTiedGroup(*group);
    // The last note of a chain is the last to be judged, so its verdict means that the group is
    // done.
    std::erase_if(_pendingTiedNotes, [](const EvaluationNoteGroup* group) { return !isPending(group->notes.back()); });
}

void PerformanceEvaluationManager::judge(const Key& key)
{
    // The press is entered before the player is asked, so one made while nothing plays is not
    // judged later in the take.
    if (!_evaluatedKeyPresses.insert(key).second || !_engravo.playPlugin().isPlaying())
        return;
    const EvaluationNoteGroup* closest = getClosestNoteWithPitch(key->midiPitch);
    if (!closest)
        return sendPressVerdict(EvaluationEvent::EXTRANEOUS_EVALUATION_NOTE,
                                {.evaluation = Verdict::EXTRANEOUS, .keyboardNote = key});
    // Nobody can strike one key twice at once, so a press serves every voice that has its note.
    for (const auto& group : std::ranges::equal_range(_pendingNoteGroups, closest->expectedAttackTime(), {},
                                                      &EvaluationNoteGroup::expectedAttackTime))
        if (group.get() == closest || areInUnison(*group, *closest))
            strike(*group, key);
}

EvaluationNoteGroup* PerformanceEvaluationManager::getClosestNoteWithPitch(int midiPitch) const
{
    EvaluationNoteGroup* closest = nullptr;
    for (const auto& group : _pendingNoteGroups) {
        const double distance = distanceTo(*group);
        const bool isInReach = distance <= _absentTimeOffsetMS;
        // The groups are in order of time, so all later ones are out of reach too. With a reach of
        // 200 at time 1000, a note at 1300 ends the search.
        if (!isInReach && group->expectedAttackTime() > now())
            break;
        if (isInReach && group->midiPitch == midiPitch && isPending(group->notes.front()) &&
            (!closest || distance < distanceTo(*closest)))
            closest = group.get();
    }
    return closest;
}

void PerformanceEvaluationManager::strike(EvaluationNoteGroup& group, const Key& key)
{
    const std::shared_ptr<EvaluationNote>& note = group.notes.front();
    group.struckBy = key;
    // The bound itself is too late or too early: with a window of 91, a distance of 90 is correct
    // and 91 is mistimed.
    if (distanceTo(group) < _correctTimeOffsetMS) {
        followTies(group);
        return sendNoteVerdict(note, true);
    }
    // No longer pending, the note will not be reported absent as well. Its group stays in the
    // view, and its ties are followed once the window closes.
    note->evaluation = Verdict::INCORRECT_TIME;
    note->colorHead(_settings.getValue(PerformanceEvaluationSetting::INCORRECT_COLOR).toUInt());
    _pinkNotes.push_back(note);
    sendPressVerdict(EvaluationEvent::INCORRECT_TIME_EVALUATION_NOTE,
                     {.evaluation = Verdict::INCORRECT_TIME, .keyboardNote = key, .correctNote = note});
}

void PerformanceEvaluationManager::sendPressVerdict(EvaluationEvent::Type type, EvaluationNote verdict)
{
    // Time and place are stamped here, so callers fill in only what concerns the verdict.
    verdict.currentAdjMillis = now();
    verdict.systemView = _engravo.playPlugin().getSystemViewPointForMillis(now()).system;
    _bus.dispatch(type, {.evaluationNote = std::make_shared<EvaluationNote>(std::move(verdict))});
}

void PerformanceEvaluationManager::sendNoteVerdict(const std::shared_ptr<EvaluationNote>& note, bool isCorrect)
{
    note->evaluation = isCorrect ? Verdict::CORRECT : Verdict::ABSENT;
    _bus.dispatch(isCorrect ? EvaluationEvent::CORRECT_EVALUATION_NOTE : EvaluationEvent::ABSENT_EVALUATION_NOTE,
                  {.evaluationNote = note});
}

void PerformanceEvaluationManager::closePassedWindows()
{
    while (!_pendingNoteGroups.empty() &&
           _pendingNoteGroups.front()->expectedAttackTime() + _absentTimeOffsetMS < now()) {
        EvaluationNoteGroup& group = *_pendingNoteGroups.front();
        // Only the view shrinks. The groups stay where they are, so `group` and the pointers to
        // tied groups remain valid.
        _pendingNoteGroups = _pendingNoteGroups.subspan(1);
        const auto& selection = _engravo.selection();
        // The selection is read anew, and a group from a measure before its start gets no verdict
        // and no tie check.
        if (selection && group.notes.front()->measureId() < selection->startPoint.measureModelPoint.measureId)
            continue;
        if (isPending(group.notes.front()))
            sendNoteVerdict(group.notes.front(), false);
        // Ties are followed even after a missed first note, so a key that is down later can still
        // earn the tied ones.
        followTies(group);
    }
}

void PerformanceEvaluationManager::followTies(EvaluationNoteGroup& group)
{
    // A group struck in time is already listed when its window closes, and must not be listed
    // twice.
    if (group.notes.size() > 1 && !contains(_pendingTiedNotes, &group))
        _pendingTiedNotes.push_back(&group);
}

void PerformanceEvaluationManager::checkTiedGroup(const EvaluationNoteGroup& group)
{
    const auto isItsKey = [&](const Key& key) { return key->midiPitch == group.midiPitch; };
    for (const auto& note : group.notes)
        if (isPending(note) && note->expectedAttackTime <= now())
            sendNoteVerdict(note, !group.keyHasBeenReleased && std::ranges::any_of(_pressedKeys, isItsKey));
}

double PerformanceEvaluationManager::now() const
{
    return _engravo.playPlugin().currentAdjMillis();
}

double PerformanceEvaluationManager::distanceTo(const EvaluationNoteGroup& group) const
{
    // Fractions are dropped, so 90.7 counts as 90 against the windows, which are whole numbers.
    return std::trunc(std::abs(group.expectedAttackTime() - now()));
}

} // namespace velmora
