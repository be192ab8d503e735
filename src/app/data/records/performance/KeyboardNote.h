#pragma once

#include "platform/core/Number.h"

#include <QString>

#include <memory>
#include <optional>

namespace velmora {

namespace notation {
class NoteView;
}

/// When a note that the application plays itself goes down and comes up, in adjusted milliseconds.
struct NoteDuration {
    double playMillis = NaN;
    double releaseMillis = NaN;

    double holdDurationMillis() const { return releaseMillis - playMillis; }
};

/// One key of the piano, pressed or released by the learner or by the application.
struct KeyboardNote {
    /// Middle C is 60.
    int midiPitch = 0;
    std::optional<NoteDuration> duration;
    QString finger = "";
    bool isLeftHanded = false;
    /// Only the learner's keys are judged.
    bool isUserPlayed = false;
    /// Milliseconds since the epoch.
    double pressedTime = NaN;
    double releasedTime = NaN;
    bool replayedForFirstNote = false;
    /// The drawn note that this key plays. The pointer must share ownership of the rendered score it lies in.
    std::shared_ptr<notation::NoteView> noteView;

    QString toString() const;
};

} // namespace velmora
