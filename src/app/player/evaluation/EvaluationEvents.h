/*
 * Declares the events that carry verdicts on notes, and those that carry the marks drawn for them.
 * Both hold shared pointers, so a listener may keep the note or mark after the event is gone.
 */
#pragma once

#include "platform/core/Event.h"

#include <memory>

namespace velmora {

class EvaluationDisplayNote;
struct EvaluationNote;

struct EvaluationEvent : Event {
    using Type = EventType<EvaluationEvent>;

    // These carry the expected note.
    static constexpr Type CORRECT_EVALUATION_NOTE{"correctEvaluationNote"};
    static constexpr Type ABSENT_EVALUATION_NOTE{"absentEvaluationNote"};
    static constexpr Type DRAWN{"evaluationEventNoteDrawn"};
    // These carry the verdict on a press.
    static constexpr Type INCORRECT_TIME_EVALUATION_NOTE{"incorrectTimeEvalutationNote"};
    static constexpr Type INCORRECT_PITCH_EVALUATION_NOTE{"incorrectPitchEvaluationNote"};
    static constexpr Type EXTRANEOUS_EVALUATION_NOTE{"extraneousEvaluationNote"};

    // Listeners may only read it. For a correct or absent note it is the same object that the
    // evaluation keeps in its group, not a copy.
    std::shared_ptr<const EvaluationNote> evaluationNote;
};

struct EvaluationDisplayNoteEvent : Event {
    using Type = EventType<EvaluationDisplayNoteEvent>;

    static constexpr Type MOUSE_DOWN{"evaluationDisplayNoteMouseDown"};
    static constexpr Type MOUSE_UP{"evaluationDisplayNoteMouseUp"};
    static constexpr Type DRAWN{"evaluationDisplayNoteDrawn"};

    std::shared_ptr<EvaluationDisplayNote> evaluationDisplayNote;
};

} // namespace velmora
