#pragma once

#include "app/data/events/DeviceEvents.h"
#include "notation/playback/PlaybackEvents.h"
#include "platform/core/EventDispatcher.h"

namespace velmora {

/// Turns a press on a note of the score into `DeviceEvent`s for the keys of its chord, which are never judged.
class ChordPresser {
public:
    explicit ChordPresser(EventDispatcher& sender) : _sender(sender) {}

    void onNoteMouseDown(const notation::NoteEvent& event);
    void onNoteMouseUp();

private:
    EventDispatcher& _sender;
    std::vector<std::shared_ptr<KeyboardNote>> _recentlyClickedNotes;
};

} // namespace velmora
