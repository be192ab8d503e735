#pragma once

#include "notation/playback/PlaybackEvents.h"
#include "notation/playback/PluginBase.h"
#include "platform/core/Clock.h"

namespace velmora::notation {

/// Turns pointer input on rendered notes into `NoteEvent`s.
class InteractionPlugin : public PluginBase {
public:
    /// How long systems are wired for pointer input before the window gets its turn: as long as a slice of the
    /// render.
    static inline Millis ListeningSlice = 30ms;

    InteractionPlugin(Engravo& engravo, PluginHelper& helper) : PluginBase(engravo, helper) {}

private:
    void onScoreChange() override;
    void onScoreRendered() override;
    /// Listens to systems, in order, until none is left or the time is up, and tells whether any is left.
    bool listenFor(Millis time);
    void dispatchNoteEvent(NoteEvent::Type type, DisplayNode* target);
    void watchForMouseUpOutside(const std::shared_ptr<NoteView>& noteView);

    Scope _systemListeners;
    Connection _listeningSlices;
    std::size_t _nextSystem = 0;
    /// Lasts from a press on a note until its end, even if the score is rendered anew in between.
    Scope _pressWatch;
};

} // namespace velmora::notation
