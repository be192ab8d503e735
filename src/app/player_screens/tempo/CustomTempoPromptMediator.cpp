/*
 * Sets up the tempo prompt from the current lesson, and keeps its slider and stepper on the same
 * value until the learner submits or closes. Every change, from a control or a preset, goes
 * through `show`, which caps and truncates it. The slider's maximum must be set first, because
 * both `show` and the preset marks rely on it.
 */
#include "app/player_screens/tempo/CustomTempoPromptMediator.h"

#include "app/player/LessonPlayerModel.h"
#include "platform/io/Conversions.h"

namespace velmora {
namespace {

// For a lesson without a tempo of its own.
constexpr double ASSUMED_FULL_SPEED = 300;
constexpr double ASSUMED_MAXIMUM = 500;

} // namespace

void CustomTempoPromptMediator::onRegister()
{
    const std::optional<double> normal = lessonTempo("default");
    const double fullSpeed = normal.value_or(ASSUMED_FULL_SPEED);
    // A lesson at 120 allows up to 240; one without a normal tempo is treated as 300, with a limit
    // of 500.
    const double maximum = normal ? 2 * fullSpeed : ASSUMED_MAXIMUM;
    for (Slider* const control : {&_view.inp_slider, &_view.inp_stepper}) {
        control->setMaximum(maximum);
        _scope.on(*control, PartEvent::CHANGE, [this, control] { show(control->value()); });
    }
    offerPreset(_view.btn_slow, _view.line_slow, lessonTempo("slow"));
    offerPreset(_view.btn_normal, _view.line_normal, normal);
    _scope.on(_view.btn_submit, PartEvent::CLICK, [this] { submit(); });
    _scope.on(_view.btn_close, PartEvent::CLICK, [this] { _view.removeFromParent(); });

    _view.lbl_accompanimentNotice.setVisible(_model.currentLesson() && !_model.currentLesson()->audioTracks.empty());
    _view.lbl_information.setText(QString("This lesson's full speed tempo is %1. Enter any value between 1 and %2.")
                                      .arg(numberString(fullSpeed), numberString(maximum)));
    // A current tempo of zero counts as not set, and the prompt then opens at full speed.
    show(_model.currentBeatsPerMinute() > 0 ? _model.currentBeatsPerMinute() : fullSpeed);
}

// No lesson, no tempo of that name and a tempo of zero all give an empty result, so callers need
// only one check.
std::optional<double> CustomTempoPromptMediator::lessonTempo(const QString& name) const
{
    const auto tempo = _model.currentLesson() ? _model.currentLesson()->getTempoByName(name) : std::nullopt;
    return tempo && tempo->beatsPerMinute > 0 ? std::optional<double>(tempo->beatsPerMinute) : std::nullopt;
}

void CustomTempoPromptMediator::offerPreset(Button& button, ProgressBar& mark, std::optional<double> tempo)
{
    mark.setVisible(tempo.has_value());
    if (!tempo)
        return;
    // A preset of 60 with a maximum of 240 is marked at 0.25; one above the maximum stays at the
    // end.
    mark.setFraction(std::min(1.0, *tempo / _view.inp_slider.maximum()));
    _scope.on(button, PartEvent::CLICK, [this, preset = *tempo] { show(preset); });
}

void CustomTempoPromptMediator::show(double tempo)
{
    // With a maximum of 240, 87.9 becomes 87 and 300 becomes 240.
    const double whole = std::trunc(std::min(tempo, _view.inp_slider.maximum()));
    _view.inp_slider.setValue(whole);
    _view.inp_stepper.setValue(whole);
}

void CustomTempoPromptMediator::submit()
{
    _model.setCurrentTempo({.beatsPerMinute = toUint(_view.inp_stepper.value())});
    _view.removeFromParent();
}

} // namespace velmora
