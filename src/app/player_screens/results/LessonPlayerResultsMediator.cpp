/*
 * Fills the results overlay from the model's current record as soon as it is registered, then
 * waits for a button, a piano key or a play request. The shares go to the chart a little later
 * than the texts and colours. Retrying and the piano keys go through `closeAndSend`, which takes
 * the overlay away before it sends the request.
 */
#include "app/player_screens/results/LessonPlayerResultsMediator.h"

#include "app/data/events/DeviceEvents.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/settings/LocalSettingService.h"
#include "app/player/LessonPlayerModel.h"
#include "platform/io/Conversions.h"

namespace velmora {
namespace {

// Missed notes count in the total and as wrong. With 8 notes played, 2 missed, 6 in rhythm, 1 out
// of it and 1 wrong, the shares are 60, 10 and 30. A take without notes gives three zeros instead
// of a division by zero.
AccuracyChart::Shares sharesOf(const PracticeRecord& record)
{
    const double notes = static_cast<double>(record.numOfNotesPlayed()) + record.missedNotes;
    const auto share = [notes](double count) { return notes > 0 ? count / notes * 100 : 0; };
    return AccuracyChart::sharesOf(share(record.rhythmAccNotes), share(record.rhythmInAccNotes),
                                   share(static_cast<double>(record.wrongNotes) + record.missedNotes));
}

/// A reply may leave points out.
double awarded(double points)
{
    // A NaN would pass through the clamp in `show` and spoil the total.
    return std::isfinite(points) ? points : 0;
}

} // namespace

void LessonPlayerResultsMediator::onRegister()
{
    for (Button* const button : {&_view.btn_ok, &_view.btn_close})
        _scope.on(*button, PartEvent::CLICK, [this] {
            _bus.dispatch(LessonPlayerEvent::ENABLE_PLAY_BUTTON);
            _view.removeFromParent();
        });
    _scope.on(_view.btn_retry, PartEvent::CLICK, [this] { closeAndSend(LessonPlayerEvent::PLAY); });
    // Play may also be requested from elsewhere, and the overlay must not stay over a running
    // take.
    _scope.on(_bus, LessonPlayerEvent::PLAY, [this] { _view.removeFromParent(); });
    _scope.on(_bus, DeviceEvent::KEY_PRESSED, [this](const DeviceEvent& event) {
        if (event.keyboardNote)
            onKeyPressed(event.keyboardNote->midiPitch);
    });
    show(_model.currentRecord ? *_model.currentRecord : PracticeRecord());
}

void LessonPlayerResultsMediator::show(const PracticeRecord& record)
{
    using Total = std::numeric_limits<std::int32_t>;
    const bool isPerformance = record.mode == toQString(LessonModeType::PERFORM);
    const double timePoints = awarded(_model.currentRecordEarnedTimePoints);
    const double takePoints = awarded(_model.currentRecordEarnedPerformancePoints);
    // The sum is clamped while it is still a double, as it may not fit an `int`.
    const int total = toInt(std::clamp<double>(timePoints + takePoints, Total::min(), Total::max()));

    _view.box_stars.setVisible(isPerformance);
    _view.setFullStars(record.starScore);
    _view.lbl_scoreLineOne.setText(numberString(timePoints) + " Time Points");
    _view.lbl_scoreLineTwo.setText(numberString(takePoints) +
                                   (isPerformance ? " Performance Points" : " Practice Points"));
    _view.lbl_scoreTotal.setText(QString::number(total) + " SESSION POINTS EARNED!");
    _view.chart.setPieFills(
        AccuracyChart::fillsOf([this](const VelmoraSetting& setting) { return _settings.getValue(setting); }));
    _view.chart.performMode = isPerformance;
    _view.chart.setProgressArrow(record.progress);
    // The shares are worked out now and captured by value, since `record` may be a temporary that
    // is gone when the delay ends.
    _scope.after(100ms, [this, shares = sharesOf(record)] { _view.chart.setDataProvider(shares); });
}

void LessonPlayerResultsMediator::onKeyPressed(int midiPitch)
{
    constexpr int C = 0;
    constexpr int D = 2;
    // The remainder drops the octave: 60 and 72 both give 0, and 62 gives 2. Other keys do
    // nothing.
    if (midiPitch % 12 == C)
        closeAndSend(LessonPlayerEvent::PLAY);
    else if (midiPitch % 12 == D)
        closeAndSend(LessonPlayerEvent::OPEN_NEXT_SECTION);
}

void LessonPlayerResultsMediator::closeAndSend(EventType<LessonPlayerEvent> request)
{
    _view.removeFromParent();
    _bus.dispatch(request);
}

} // namespace velmora
