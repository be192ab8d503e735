#pragma once

#include "app/player/evaluation/EvaluationEvents.h"
#include "app/player/evaluation/EvaluationNote.h"
#include "notation/playback/PerformancePlugin.h"
#include "platform/core/Scope.h"

namespace velmora {

class EngravoAdapter;

/// A notehead that shows where a wrong or mistimed key was struck. When it is pressed, it sends
/// `EvaluationDisplayNoteEvent::MOUSE_DOWN` and then `MOUSE_UP`.
class EvaluationDisplayNote final : public DisplayNode {
public:
    EvaluationDisplayNote(EngravoAdapter& engravo, const notation::EvaluationCoord& coord,
                          std::shared_ptr<const EvaluationNote> evaluationNote, QRgb color);

    const EvaluationNote& evaluationNote() const { return *_evaluationNote; }

    /// Does nothing unless the mark is being pressed.
    void endPress();

private:
    void beginPress();
    void send(EvaluationDisplayNoteEvent::Type type);

    std::shared_ptr<const EvaluationNote> _evaluationNote;
    bool _isPressed = false;
    Scope _pressWatch;
    Scope _scope;
};

} // namespace velmora
