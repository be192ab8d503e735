/*
 * Colours note heads and places marks on the score as verdicts arrive on the bus. Correct and
 * absent verdicts recolour the printed note, while the three kinds of wrong press add a mark of
 * their own where the press fell. Both are remembered in lists, so that clearing can undo them. A
 * mark can itself be pressed, and then sends its key to the bus again.
 */
#include "app/player/evaluation/SystemEvaluationNotesManager.h"

#include "app/data/events/LessonChangeEvents.h"
#include "app/data/settings/LocalSettingService.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/LessonPlayerModel.h"

namespace velmora {

SystemEvaluationNotesManager::SystemEvaluationNotesManager(EventBus& bus, LessonPlayerModel& lessonModel,
                                                           EngravoAdapter& engravo, LocalSettingService& settings)
    : _bus(bus), _lessonModel(lessonModel), _engravo(engravo), _settings(settings)
{
    // Only a change to playing clears. A change to another play mode leaves the verdicts of the
    // take on the score.
    _scope.on(_bus, PlayModeChangeEvent::PLAY_MODE_CHANGED, [this] {
        if (_lessonModel.playMode() == PlayModeType::PLAYING)
            clearEvaluatedNotes();
    });
    _scope.on(_bus, LessonModeChangeEvent::LESSON_MODE_CHANGED, [this] { clearEvaluatedNotes(); });
}

SystemEvaluationNotesManager::~SystemEvaluationNotesManager()
{
    // A mark and its system own each other.
    removeMarks();
}

void SystemEvaluationNotesManager::showVerdicts(Scope& scope)
{
    // The outer lambda is used up within this call and may capture by reference. The inner one
    // lives on in `scope`, so it takes the handler by value.
    const auto route = [&](EvaluationEvent::Type type, auto handler) {
        scope.on(_bus, type, [this, handler](const EvaluationEvent& event) { (this->*handler)(event); });
    };
    route(EvaluationEvent::CORRECT_EVALUATION_NOTE, &SystemEvaluationNotesManager::onCorrectEvaluation);
    route(EvaluationEvent::ABSENT_EVALUATION_NOTE, &SystemEvaluationNotesManager::onAbsentEvaluation);
    route(EvaluationEvent::EXTRANEOUS_EVALUATION_NOTE, &SystemEvaluationNotesManager::onExtraneousEvaluationNote);
    route(EvaluationEvent::INCORRECT_TIME_EVALUATION_NOTE, &SystemEvaluationNotesManager::onIncorrectTimeEvaluation);
    route(EvaluationEvent::INCORRECT_PITCH_EVALUATION_NOTE, &SystemEvaluationNotesManager::onIncorrectPitchEvaluation);
}

void SystemEvaluationNotesManager::onCorrectEvaluation(const EvaluationEvent& event)
{
    colorNote(event.evaluationNote, storedColor(PerformanceEvaluationSetting::CORRECT_COLOR));
}

void SystemEvaluationNotesManager::onAbsentEvaluation(const EvaluationEvent& event)
{
    colorNote(event.evaluationNote, storedColor(PerformanceEvaluationSetting::ABSENT_COLOR));
}

void SystemEvaluationNotesManager::onExtraneousEvaluationNote(const EvaluationEvent& event)
{
    addMark(event.evaluationNote, storedColor(PerformanceEvaluationSetting::EXTRANEOUS_COLOR));
}

void SystemEvaluationNotesManager::onIncorrectTimeEvaluation(const EvaluationEvent& event)
{
    addMark(event.evaluationNote, storedColor(PerformanceEvaluationSetting::INCORRECT_COLOR));
}

void SystemEvaluationNotesManager::onIncorrectPitchEvaluation(const EvaluationEvent& event)
{
    // This colour is fixed, where the other verdicts read theirs from the settings.
    addMark(event.evaluationNote, EvaluationNote::UNMARKED_COLOR);
}

void SystemEvaluationNotesManager::clearEvaluatedNotes()
{
    for (const auto& note : std::exchange(_changedNotes, {}))
        note->colorHead(EvaluationNote::UNMARKED_COLOR);
    // A mark that goes while it is pressed would leave its key down.
    for (const auto& mark : std::vector(_addedNotes))
        mark->endPress();
    removeMarks();
}

void SystemEvaluationNotesManager::removeMarks()
{
    // The listeners of the marks share one scope and go together, before the marks they listen to
    // are let go.
    _markListeners.clear();
    for (const auto& mark : std::exchange(_addedNotes, {}))
        mark->removeFromParent();
}

QRgb SystemEvaluationNotesManager::storedColor(const VelmoraSetting& setting) const
{
    // Read anew for each verdict, so a changed setting shows from the next verdict on; heads
    // already coloured keep theirs.
    return _settings.getValue(setting).toUInt();
}

void SystemEvaluationNotesManager::colorNote(const std::shared_ptr<const EvaluationNote>& note, QRgb color)
{
    if (!_lessonModel.instantFeedbackEnabled)
        return;
    note->colorHead(color);
    // A note that gets two verdicts is listed twice, which merely resets its head twice.
    _changedNotes.push_back(note);
    _bus.dispatch(EvaluationEvent::DRAWN, {.evaluationNote = note});
}

void SystemEvaluationNotesManager::addMark(const std::shared_ptr<const EvaluationNote>& press, QRgb color)
{
    if (!_lessonModel.instantFeedbackEnabled || !press->systemView)
        return;
    // The place comes from the key's own pitch and the time of the press cut to whole
    // milliseconds: 1234.7 becomes 1234.
    const auto coord =
        _engravo.getEvaluationCoordFromMillis(press->keyboardNote->midiPitch, std::trunc(press->currentAdjMillis));
    // A press with no place on the score gets no mark, and no `DRAWN` is sent for it.
    if (!coord || !coord->system)
        return;
    const auto mark = std::make_shared<EvaluationDisplayNote>(_engravo, *coord, press, color);
    press->systemView->addChild(mark);
    for (const auto type : {EvaluationDisplayNoteEvent::MOUSE_DOWN, EvaluationDisplayNoteEvent::MOUSE_UP})
        _markListeners.on(*mark, type, [this](const EvaluationDisplayNoteEvent& event) { replayKey(event); });
    _addedNotes.push_back(mark);
    _bus.dispatch(EvaluationDisplayNoteEvent::DRAWN, {.evaluationDisplayNote = mark});
}

void SystemEvaluationNotesManager::replayKey(const EvaluationDisplayNoteEvent& event)
{
    const bool isDown = event.is(EvaluationDisplayNoteEvent::MOUSE_DOWN);
    // This passes on the press's own `KeyboardNote` pointer. The evaluation manager knows judged
    // presses by that pointer, so a copy would count as a new press.
    _bus.dispatch(isDown ? DeviceEvent::KEY_PRESSED : DeviceEvent::KEY_RELEASED,
                  {.keyboardNote = event.evaluationDisplayNote->evaluationNote().keyboardNote});
    // The mark sent this event to its own listeners; from here the bus hears it too, after the key
    // has changed.
    _bus.dispatch(event);
}

} // namespace velmora
