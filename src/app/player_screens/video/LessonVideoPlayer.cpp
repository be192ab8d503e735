/*
 * Shows times and the play state of the video pane. Each change of state goes through setState(),
 * which fades the icons and overlays together and ends the running delay, so a tap's timer cannot
 * outlast the state it was started for.
 */
#include "app/player_screens/video/LessonVideoPlayer.h"

namespace velmora {
namespace {

double knownOrZero(double time)
{
    return std::isfinite(time) && time > 0 ? time : 0;
}

// Minutes are not split into hours and seconds get two digits: 125 gives "2:05" and 3725 gives
// "62:05". NaN, infinite and negative times give "0:00".
QString formatVideoLength(double time)
{
    const qint64 seconds = toInt64(knownOrZero(time));
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

} // namespace

void LessonVideoPlayer::showCurrentTime(double time)
{
    lbl_currentTime.setText(formatVideoLength(time));
    inp_scrubbar.setValue(knownOrZero(time));
}

void LessonVideoPlayer::showTotalTime(double time)
{
    lbl_totalTime.setText(formatVideoLength(time));
    inp_scrubbar.setMaximum(knownOrZero(time));
}

void LessonVideoPlayer::setPlayingTouchedState()
{
    if (_state == State::PAUSED)
        return;
    setState(State::PLAYING_TOUCHED);
    // Must follow setState(), which ends the previous delay. A further tap therefore starts the
    // three seconds anew.
    _touchedDelay = Clock::current().after(3000ms, [this] { setPlayingState(); });
}

void LessonVideoPlayer::setState(State state)
{
    _state = state;
    _touchedDelay.end();
    btn_play.playTo(state == State::PAUSED);
    btn_pause.playTo(state == State::PLAYING_TOUCHED);
    rect_overlay.playTo(state != State::PLAYING);
    box_scrubBarOverlay.playTo(state != State::PLAYING);
}

} // namespace velmora
