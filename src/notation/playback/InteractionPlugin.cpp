/*
 * Listens for presses, releases and clicks on the view of each rendered system and sends them on
 * as note events when they hit a note. The systems are wired in slices of time after a render,
 * with `_nextSystem` carrying the progress between slices. A press also starts a watch on the
 * stage that reports where the press ends or leaves.
 */
#include "notation/playback/InteractionPlugin.h"

#include "platform/display/Stage.h"

namespace velmora::notation {

void InteractionPlugin::onScoreChange()
{
    // The locator now answers for the new score.
    _listeningSlices.end();
}

void InteractionPlugin::onScoreRendered()
{
    // Dropped before the score is checked, so without a score no old listener remains.
    _systemListeners.clear();
    _listeningSlices.end();
    _nextSystem = 0;
    if (!score())
        return;
    // A long score has tens of thousands of systems: the first is heard at once, and the rest within frames, apart
    // from the other work that the end of a render starts.
    if (listenFor(0ms))
        _listeningSlices = Clock::current().eachTurn([this] { return listenFor(ListeningSlice); });
}

bool InteractionPlugin::listenFor(Millis time)
{
    static constexpr std::array TRANSLATIONS{std::pair(PointerEvent::PRESS, NoteEvent::NOTE_MOUSE_DOWN),
                                             std::pair(PointerEvent::RELEASE, NoteEvent::NOTE_MOUSE_UP),
                                             std::pair(PointerEvent::CLICK, NoteEvent::NOTE_CLICK)};
    const auto& systems = score()->systems;
    return Clock::current().stepFor(time, [&] {
        if (_nextSystem == systems.size())
            return false;
        // A system without a view is passed over but still counted, so the wiring goes on behind
        // it.
        if (const auto view = locator().getViewBySystem(*systems[_nextSystem]))
            for (const auto& [heard, sent] : TRANSLATIONS)
                _systemListeners.on(*view, heard, [this, type = sent](const PointerEvent& event) {
                    dispatchNoteEvent(type, event.target);
                });
        return ++_nextSystem < systems.size();
    });
}

void InteractionPlugin::dispatchNoteEvent(NoteEvent::Type type, DisplayNode* target)
{
    const auto noteView = std::dynamic_pointer_cast<NoteView>(target->shared_from_this());
    if (!noteView)
        return;
    // The watch is in place before listeners hear of the press.
    if (type == NoteEvent::NOTE_MOUSE_DOWN)
        watchForMouseUpOutside(noteView);
    dispatch(type, {.noteView = noteView});
}

// Holds the note view by shared pointer, so the view outlives a new render until the watch ends. A
// view that is not on a stage gets no watch.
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
