#include "notation/playback/InteractionPlugin.h"

#include "platform/display/Stage.h"

namespace velmora::notation {

void InteractionPlugin::onScoreRendered()
{
    static constexpr std::array TRANSLATIONS{std::pair(PointerEvent::PRESS, NoteEvent::NOTE_MOUSE_DOWN),
                                             std::pair(PointerEvent::RELEASE, NoteEvent::NOTE_MOUSE_UP),
                                             std::pair(PointerEvent::CLICK, NoteEvent::NOTE_CLICK)};
    _systemListeners.clear();
    if (!score())
        return;
    for (const SystemModel* system : score()->systems)
        if (const auto view = locator().getViewBySystem(*system))
            for (const auto& [heard, sent] : TRANSLATIONS)
                _systemListeners.on(*view, heard, [this, type = sent](const PointerEvent& event) {
                    dispatchNoteEvent(type, event.target);
                });
}

void InteractionPlugin::dispatchNoteEvent(NoteEvent::Type type, DisplayNode* target)
{
    const auto noteView = std::dynamic_pointer_cast<NoteView>(target->shared_from_this());
    if (!noteView)
        return;
    if (type == NoteEvent::NOTE_MOUSE_DOWN)
        watchForMouseUpOutside(noteView);
    dispatch(type, {.noteView = noteView});
}

void InteractionPlugin::watchForMouseUpOutside(const std::shared_ptr<NoteView>& noteView)
{
    _pressWatch.clear();
    Stage* stage = noteView->stage();
    if (!stage)
        return;
    for (const auto end : {PointerEvent::RELEASE, PointerEvent::LEAVE})
        _pressWatch.on(*stage, end, [this, noteView] {
            _pressWatch.clear();
            dispatch(NoteEvent::NOTE_MOUSE_UP_OUTSIDE, {.noteView = noteView});
        });
}

} // namespace velmora::notation
