/*
 * Connects the toolbar with the lesson player's model in both directions. Taps either write a
 * setting straight into the model or go out on the bus as requests, and model events bring the
 * parts up to date again. The lesson mode decides which controls are enabled, and a running take
 * locks several of them until play ends. Registration adds the listeners first and then fills the
 * view once. The helpers that look up a named tempo need a current lesson, so their callers check
 * for one first.
 */
#include "app/player_screens/toolbar/LessonPlayerToolbarMediator.h"

#include "app/data/events/LessonChangeEvents.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/events/NavigationEvent.h"
#include "app/player/LessonPlayerModel.h"

namespace velmora {
namespace {

// The items of the two bars.
constexpr int SLOW_TEMPO = 0;
constexpr int DEFAULT_TEMPO = 1;
// The position of a style here is its item index in inp_noteStyle, so both must keep the same
// order and length.
constexpr std::array NOTE_STYLES{NotationLabelStyle::FINGERING, NotationLabelStyle::NOTE_NAMES,
                                 NotationLabelStyle::NONE};

// An unsupported toggle shows as off even if its setting is on. The setting itself is not touched,
// so it shows again once a mode supports it.
void offer(ToggleButton& toggle, bool supported, bool isOn)
{
    toggle.setEnabled(supported);
    toggle.setSelected(supported && isOn);
}

} // namespace

void LessonPlayerToolbarMediator::onRegister()
{
    listenToModel();
    listenToControls();

    // The toggles take their state from the model here. This has to come before
    // handleAutoPlayChanged(), which reads the two hand toggles and writes the result back to the
    // model.
    updateDisplayForMode();
    updateDisplayForTempoValue();
    handleAutoPlayChanged();
    // Without a stored style the first one, FINGERING, is used. The place in the array becomes the
    // selected index, so NOTE_NAMES selects item 1.
    const auto style = std::ranges::find(NOTE_STYLES, _model.notationLabelStyle().value_or(NOTE_STYLES.front()));
    _view.inp_noteStyle.setSelectedIndex(static_cast<int>(style - NOTE_STYLES.begin()));
    handleNoteStyleChanged();
    updateTitleDisplay();
}

void LessonPlayerToolbarMediator::listenToModel()
{
    _scope.on(_bus, LessonModeChangeEvent::LESSON_MODE_CHANGED, [this] { updateDisplayForMode(); });
    _scope.on(_bus, LessonChangeEvent::LESSON_CHANGED, [this] { updateDisplayForMode(); });
    _scope.on(_bus, LessonPlayerEvent::USER_SEGMENT_CHANGED, [this] { updateTitleDisplay(); });
    _scope.on(_bus, PlayModeChangeEvent::PLAY_MODE_CHANGED, [this] { handlePlayModeChanged(); });
    _scope.on(_bus, LessonTempoChangeEvent::CUSTOM_TEMPO_CHANGED, [this] { updateDisplayForTempoValue(); });
}

void LessonPlayerToolbarMediator::listenToControls()
{
    // The request is captured by value, because the handler runs long after this lambda and its
    // arguments are gone.
    const auto requests = [this](Button& button, EventType<LessonPlayerEvent> request) {
        _scope.on(button, PartEvent::CLICK, [this, request] { _bus.dispatch(request); });
    };
    requests(_view.btn_previous, LessonPlayerEvent::OPEN_PREVIOUS_SECTION);
    requests(_view.btn_next, LessonPlayerEvent::OPEN_NEXT_SECTION);
    requests(_view.btn_tempo, LessonPlayerEvent::SHOW_TEMPO_PROMPT);

    // The handler keeps references to the view's toggle and the model's flag, so both must live as
    // long as the listener. Passing a local variable as the flag would leave a dangling reference.
    const auto switches = [this](ToggleButton& toggle, bool& flag) {
        _scope.on(toggle, PartEvent::CLICK, [&toggle, &flag] { flag = toggle.selected(); });
    };
    switches(_view.btn_loop, _model.loopingEnabled);
    switches(_view.btn_metronome, _model.metronomeEnabled);
    switches(_view.btn_accompaniments, _model.accompanimentsEnabled);
    switches(_view.btn_instantFeedback, _model.instantFeedbackEnabled);

    _scope.on(_view.btn_close, PartEvent::CLICK, [this] { close(); });
    _scope.on(_view.btn_play, PartEvent::CLICK, [this] { togglePlay(); });
    _scope.on(_view.btn_autoPlayLeft, PartEvent::CLICK, [this] { handleAutoPlayChanged(); });
    _scope.on(_view.btn_autoPlayRight, PartEvent::CLICK, [this] { handleAutoPlayChanged(); });
    _scope.on(_view.inp_tempoAccompaniments, PartEvent::CHANGE, [this] { setTempo(); });
    // The redraw is asked for here and not in handleNoteStyleChanged(), so the call from
    // onRegister() sets the style without requesting a drawing.
    _scope.on(_view.inp_noteStyle, PartEvent::CHANGE, [this] {
        handleNoteStyleChanged();
        _bus.dispatch(LessonRenderEvent::REDRAW_REQUEST);
    });
}

void LessonPlayerToolbarMediator::updateDisplayForMode()
{
    // Without a lesson the parts stay as they are, since the audio tracks and the named tempos
    // below are read from it.
    if (!_model.currentLesson())
        return;
    const LessonModeModel* const capabilities = modelOf(_model.currentMode());
    // A mode that has no model gets a default-constructed one, so the code below needs no null
    // checks.
    const LessonModeModel mode = capabilities ? *capabilities : LessonModeModel();
    const bool hasTracks = !_model.currentLesson()->audioTracks.empty();
    // BOTH_HANDS turns on the left and the right toggle; a single hand turns on just its own.
    const auto autoPlays = [this](HandType hand) {
        return _model.autoPlayHand() == hand || _model.autoPlayHand() == HandType::BOTH_HANDS;
    };

    offer(_view.btn_loop, mode.loopingSupported, _model.loopingEnabled);
    offer(_view.btn_metronome, mode.metronomeSupported, _model.metronomeEnabled);
    // Accompaniments need the support of the mode and at least one audio track in the lesson.
    offer(_view.btn_accompaniments, mode.accompanimentsSupported && hasTracks, _model.accompanimentsEnabled);
    offer(_view.btn_autoPlayLeft, mode.autoPlaySupported, autoPlays(HandType::LEFT_HAND));
    offer(_view.btn_autoPlayRight, mode.autoPlaySupported, autoPlays(HandType::RIGHT_HAND));
    offer(_view.btn_instantFeedback, mode.instantFeedbackSupported, _model.instantFeedbackEnabled);
    _view.btn_tempo.setEnabled(mode.customTempoSupported);
    _view.lbl_tempo.setEnabled(mode.customTempoSupported);
    _view.inp_tempoAccompaniments.setEnabled(mode.customTempoSupported);
    _view.inp_noteStyle.setEnabled(mode.notationStylesSupported);
    // Must come after the accompaniments toggle has been set above, because it reads that toggle
    // to show or hide the tempo list.
    updateAccompanimentsAndTempoDisplay();
}

// The tempo list is shown only while accompaniments are selected. With a default tempo of 120, a
// current tempo of 120 selects item 1, and any other selects item 0. A lesson must be loaded when
// the toggle is selected, because isAtTempo() dereferences it.
void LessonPlayerToolbarMediator::updateAccompanimentsAndTempoDisplay()
{
    _view.inp_tempoAccompaniments.setVisible(_view.btn_accompaniments.selected());
    if (_view.btn_accompaniments.selected())
        _view.inp_tempoAccompaniments.setSelectedIndex(isAtTempo("default") ? DEFAULT_TEMPO : SLOW_TEMPO);
}

void LessonPlayerToolbarMediator::updateDisplayForTempoValue()
{
    if (const std::optional<Tempo>& tempo = _model.currentTempo())
        _view.lbl_tempo.setText(QString::number(tempo->beatsPerMinute) + " BPM");
    // The list offers just the lesson's two named tempos, so any other tempo switches the
    // accompaniments toggle off and hides the list. With 80 as slow and 120 as default, a current
    // tempo of 100 does this, while 80 and 120 leave the toggle alone.
    if (_model.currentLesson() && !isAtTempo("default") && !isAtTempo("slow")) {
        _view.btn_accompaniments.setSelected(false);
        updateAccompanimentsAndTempoDisplay();
    }
}

void LessonPlayerToolbarMediator::updateTitleDisplay()
{
    // The index counts from 0 and the title from 1, so the step at index 0 named "Intro" reads "1:
    // Intro". Without a step or a lesson the matching label keeps its old text.
    if (const auto& step = _model.currentUserSegment())
        _view.lbl_lessonTitle.setText(QString::number(step->index + 1) + ": " + step->segment->name);
    if (const auto& lesson = _model.currentLesson())
        _view.lbl_lessonSubTitle.setText(lesson->name);
}

void LessonPlayerToolbarMediator::handlePlayModeChanged()
{
    const bool isPlaying = _model.playMode() == PlayModeType::PLAYING;
    _view.btn_play.setSelected(isPlaying);
    // While playing, the icon is "pause" in a video-led mode and "stop" in the others.
    _view.btn_play.setIcon(!isPlaying ? "play" : isVideoLed(_model.currentMode()) ? "pause" : "stop");
    // Leaving play goes through the full mode update, which enables again what the loop below
    // disabled, but only where the mode supports it.
    if (!isPlaying)
        return updateDisplayForMode();
    // Only the enabled state changes here, so the toggles keep showing the settings that the take
    // runs with.
    for (Part* const fixedForTheTake :
         std::initializer_list<Part*>{&_view.btn_tempo, &_view.inp_tempoAccompaniments, &_view.btn_metronome,
                                      &_view.btn_loop, &_view.btn_accompaniments, &_view.btn_instantFeedback})
        fixedForTheTake->setEnabled(false);
}

void LessonPlayerToolbarMediator::close()
{
    // CLOSING goes first: the video mediator answers it by saving the stretch of watching and
    // clearing its video, before the screen is popped.
    _bus.dispatch(LessonPlayerEvent::CLOSING);
    _bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
    _bus.dispatch(NavigationEvent::NAVIGATE_BACK);
}

void LessonPlayerToolbarMediator::togglePlay()
{
    // The click has already flipped the button, so its selected state is the wanted one. The real
    // outcome is read back from the model afterwards, which relies on the request having been
    // handled when dispatch returns.
    _bus.dispatch(_view.btn_play.selected() ? LessonPlayerEvent::PLAY : LessonPlayerEvent::PAUSE_STOP);
    // A take is refused while there is no score to play.
    _view.btn_play.setSelected(_model.playMode() == PlayModeType::PLAYING);
}

void LessonPlayerToolbarMediator::setTempo()
{
    if (!_model.currentLesson())
        return;
    const bool isSlow = _view.inp_tempoAccompaniments.selectedIndex() == SLOW_TEMPO;
    const std::optional<Tempo> tempo = _model.currentLesson()->getTempoByName(isSlow ? "slow" : "default");
    // A named tempo that the lesson lacks, or gives as 0, leaves the current tempo unchanged.
    if (tempo && tempo->beatsPerMinute > 0)
        _model.setCurrentTempo({.beatsPerMinute = tempo->beatsPerMinute});
}

void LessonPlayerToolbarMediator::handleNoteStyleChanged()
{
    // at() throws for an index outside the array, so a new item in the list needs a style in
    // NOTE_STYLES too.
    _model.setNotationLabelStyle(NOTE_STYLES.at(_view.inp_noteStyle.selectedIndex()));
}

void LessonPlayerToolbarMediator::handleAutoPlayChanged()
{
    using enum HandType;
    const bool left = _view.btn_autoPlayLeft.selected();
    const bool right = _view.btn_autoPlayRight.selected();
    // The reverse of autoPlays in updateDisplayForMode(): left alone gives LEFT_HAND, both give
    // BOTH_HANDS, and neither gives NONE.
    _model.setAutoPlayHand(left && right ? BOTH_HANDS : left ? LEFT_HAND : right ? RIGHT_HAND : NONE);
}

// Needs a current lesson. The match is exact, and it is false if either the named or the current
// tempo is missing.
bool LessonPlayerToolbarMediator::isAtTempo(const QString& name) const
{
    const std::optional<Tempo> named = _model.currentLesson()->getTempoByName(name);
    return named && _model.currentTempo() && named->beatsPerMinute == _model.currentBeatsPerMinute();
}

} // namespace velmora
