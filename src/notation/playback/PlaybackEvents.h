#pragma once

#include "notation/playback/CursorPosition.h"
#include "notation/playback/Selection.h"
#include "notation/playback/TempoPoint.h"
#include "platform/core/Event.h"

#include <optional>

namespace velmora::notation {

class NoteView;

struct PlayEvent : Event {
    using Type = EventType<PlayEvent>;

    static constexpr Type PLAY_START{"playStart"};
    static constexpr Type PLAY_STARTED{"playStarted"};
    static constexpr Type PLAY_TICK{"playTick"};
    static constexpr Type PLAY_COMPLETE{"playComplete"};
    static constexpr Type PLAY_CANCELED{"playCanceled"};
    /// The cursor stops of a render that took more than a slice to map are in place.
    static constexpr Type PLAY_READY{"playReady"};
    // These three are the application's to send.
    static constexpr Type PREPARE_TO_PLAY{"prepareToPlay"};
    static constexpr Type PLAY_CLEAR_KEYBOARD{"playClearKeyboard"};
    static constexpr Type AUTO_PLAYBACK{"autoPlayback"};

    double currentAdjustedMillis = 0;
    SystemViewPoint systemViewPoint;
    /// The wall-clock time at which the start of the range was, or would have been, played.
    double startTimestamp = 0;
    bool playPaused = false;
    bool autoPlayback = false;
};

/// The clock has passed a cursor stop.
struct PlayElapseEvent : Event {
    static constexpr EventType<PlayElapseEvent> PLAY_ELAPSE{"playElapse"};

    /// The play clock's adjusted time.
    double timestamp = 0;
    double epochTimestamp = 0;
    CursorPosition cursorPosition;
    int adjustedAttackTime = 0;
};

struct TempoEvent : Event {
    static constexpr EventType<TempoEvent> TEMPO_CHANGED{"tempoChanged"};

    TempoPoint currentTempo;
    std::optional<TempoPoint> oldTempo;
};

struct SelectionEvent : Event {
    static constexpr EventType<SelectionEvent> SELECTION_CHANGE{"selectionChange"};

    std::optional<Selection> selection;
};

struct NoteEvent : Event {
    using Type = EventType<NoteEvent>;

    static constexpr Type NOTE_CLICK{"noteClick"};
    static constexpr Type NOTE_MOUSE_DOWN{"noteMouseDown"};
    /// Carries the note under the pointer, whichever was pressed.
    static constexpr Type NOTE_MOUSE_UP{"noteMouseUp"};
    /// Ends every press on a note, wherever it is released, and carries the pressed note.
    static constexpr Type NOTE_MOUSE_UP_OUTSIDE{"noteMouseUpOutside"};

    std::shared_ptr<NoteView> noteView;
};

} // namespace velmora::notation
