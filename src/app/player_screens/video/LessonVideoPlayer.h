#pragma once

#include "platform/framework/View.h"
#include "platform/media/MediaPlayerHost.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Parts.h"

namespace velmora {

/// The video pane. Its controls lie over the picture while it is paused, and for a while after a tap.
class LessonVideoPlayer : public View {
    Q_OBJECT
    VELMORA_PART(MediaPlayerHost, mediaPlayerHost);
    // These four fade: the value of each is its opacity.
    VELMORA_PART(Effect, btn_play, 1, FADE);
    VELMORA_PART(Effect, btn_pause, 0, FADE);
    VELMORA_PART(Effect, rect_overlay, 1, FADE);
    VELMORA_PART(Effect, box_scrubBarOverlay, 1, FADE);
    /// In seconds.
    VELMORA_PART(Slider, inp_scrubbar, 0, 0);
    VELMORA_PART(Label, lbl_currentTime, "0:00");
    VELMORA_PART(Label, lbl_totalTime, "0:00");
    /// Shown under the play button while the step's video cannot be played.
    VELMORA_PART(Label, lbl_unplayable, "This video cannot be played. Remove the lesson and download it again.");

public:
    using View::View;

    MediaPlayer& mediaPlayer() { return mediaPlayerHost.mediaPlayer; }

    // In seconds; an unknown time shows as 0.
    void showCurrentTime(double time);
    void showTotalTime(double time);

    void setPausedState() { setState(State::PAUSED); }
    void setPlayingState() { setState(State::PLAYING); }
    /// Does nothing while paused.
    Q_INVOKABLE void setPlayingTouchedState();

private:
    enum class State { PAUSED, PLAYING, PLAYING_TOUCHED };

    static constexpr Millis FADE = 200ms;

    void setState(State state);

    State _state = State::PAUSED;
    Connection _touchedDelay;
};

} // namespace velmora
