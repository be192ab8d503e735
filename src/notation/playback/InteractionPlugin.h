#pragma once

#include "notation/playback/PlaybackEvents.h"
#include "notation/playback/PluginBase.h"

namespace velmora::notation {

/// Turns pointer input on rendered notes into `NoteEvent`s.
class InteractionPlugin : public PluginBase {
public:
    InteractionPlugin(Engravo& engravo, PluginHelper& helper) : PluginBase(engravo, helper) {}

private:
    void onScoreRendered() override;
    void dispatchNoteEvent(NoteEvent::Type type, DisplayNode* target);
    void watchForMouseUpOutside(const std::shared_ptr<NoteView>& noteView);

    Scope _systemListeners;
    /// Lasts from a press on a note until its end, even if the score is rendered anew in between.
    Scope _pressWatch;
};

} // namespace velmora::notation
