#pragma once

#include "app/data/events/DeviceEvents.h"
#include "app/player/evaluation/EvaluationDisplayNote.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class LessonPlayerModel;
class LocalSettingService;
struct VelmoraSetting;

/// Shows verdicts on the score while instant feedback is on: it colours heads, and draws a mark for each wrong press.
/// All of it goes when play starts or the lesson mode changes.
class SystemEvaluationNotesManager {
public:
    SystemEvaluationNotesManager(EventBus& bus, LessonPlayerModel& lessonModel, EngravoAdapter& engravo,
                                 LocalSettingService& settings);
    ~SystemEvaluationNotesManager();

    /// Shows the verdicts that come on the bus for as long as `scope` lasts: that of whoever shows the score.
    void showVerdicts(Scope& scope);

    void onCorrectEvaluation(const EvaluationEvent& event);
    void onAbsentEvaluation(const EvaluationEvent& event);
    void onExtraneousEvaluationNote(const EvaluationEvent& event);
    void onIncorrectTimeEvaluation(const EvaluationEvent& event);
    void onIncorrectPitchEvaluation(const EvaluationEvent& event);

    void clearEvaluatedNotes();

private:
    QRgb storedColor(const VelmoraSetting& setting) const;
    void colorNote(const std::shared_ptr<const EvaluationNote>& note, QRgb color);
    void addMark(const std::shared_ptr<const EvaluationNote>& press, QRgb color);
    void replayKey(const EvaluationDisplayNoteEvent& event);
    void removeMarks();

    EventBus& _bus;
    LessonPlayerModel& _lessonModel;
    EngravoAdapter& _engravo;
    LocalSettingService& _settings;
    std::vector<std::shared_ptr<const EvaluationNote>> _changedNotes;
    std::vector<std::shared_ptr<EvaluationDisplayNote>> _addedNotes;
    Scope _markListeners;
    Scope _scope;
};

} // namespace velmora
