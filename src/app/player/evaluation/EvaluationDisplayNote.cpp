/*
 * Builds a tinted quarter notehead at the place of a press and reports when the pointer goes down
 * on it and comes up. Each press yields one down event and one up event, with `_isPressed`
 * guarding both ends.
 */
#include "app/player/evaluation/EvaluationDisplayNote.h"

#include "app/player/EngravoAdapter.h"
#include "notation/render/glyphs/IGlyphLib.h"
#include "notation/render/state/SystemState.h"
#include "platform/display/Stage.h"

namespace velmora {
namespace {

constexpr double ACCIDENTAL_X = -16;

} // namespace

EvaluationDisplayNote::EvaluationDisplayNote(EngravoAdapter& engravo, const notation::EvaluationCoord& coord,
                                             std::shared_ptr<const EvaluationNote> evaluationNote, QRgb color)
    : _evaluationNote(std::move(evaluationNote))
{
    const notation::SystemState& system = engravo.locator().getStateBySystem(coord.system->model());
    setPosition({coord.x, system.getLineY(*coord.staff, coord.line)});
    setTint(color);
    addChild(engravo.glyphLib().getGlyphForNoteType(notation::NoteType::QUARTER));
    // The accidental is a child of the mark, so its offset counts from the notehead; negative is
    // to the left.
    if (const auto accidental = coord.layoutPitch.accidental)
        addChild(engravo.glyphLib().getGlyphForAccidentalType(accidental)).setX(ACCIDENTAL_X);

    setPointerMode(PointerMode::WHOLE);
    setHandCursor(true);
    _scope.on(*this, PointerEvent::PRESS, [this] { beginPress(); });
}

void EvaluationDisplayNote::beginPress()
{
    // The flag is set only if there is a stage, as the release could not be watched without one.
    if (!stage() || std::exchange(_isPressed, true))
        return;
    // The stage is watched, not the mark, so a release beside the mark also ends the press.
    for (const auto type : {PointerEvent::RELEASE, PointerEvent::LEAVE})
        _pressWatch.on(*stage(), type, [this] { endPress(); });
    send(EvaluationDisplayNoteEvent::MOUSE_DOWN);
}

void EvaluationDisplayNote::endPress()
{
    _pressWatch.clear();
    if (std::exchange(_isPressed, false))
        send(EvaluationDisplayNoteEvent::MOUSE_UP);
}

void EvaluationDisplayNote::send(EvaluationDisplayNoteEvent::Type type)
{
    // `shared_from_this` needs a shared owner, so nothing may be sent from the constructor.
    dispatch(type, {.evaluationDisplayNote = std::static_pointer_cast<EvaluationDisplayNote>(shared_from_this())});
}

} // namespace velmora
