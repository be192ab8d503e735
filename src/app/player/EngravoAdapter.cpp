/*
 * Wires the notation engine to the application's bus in both directions. Requests from the bus
 * lead to the engine or its play plug-in, and their events are relayed back, except that the end
 * of a render is held until its cursor stops are mapped. `_isRendering` spans that whole time and
 * turns away further requests. The lesson model supplies the mode and the tempos from which each
 * start of playback derives its speed.
 */
#include "app/player/EngravoAdapter.h"

#include "app/data/events/EngravoEvents.h"
#include "app/data/events/LessonChangeEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/player/LessonPlayerModel.h"
#include "notation/model/ScoreModel.h"
#include "platform/io/Conversions.h"

namespace velmora {

using namespace notation;

EngravoAdapter::EngravoAdapter(EventBus& bus, LessonPlayerModel& lessonModel) : _bus(bus), _lessonModel(lessonModel)
{
    obeyRequests();
    repeatEngineEvents();
    // The range of the video's last sync block would otherwise limit every take on the same score.
    _scope.on(_bus, LessonModeChangeEvent::LESSON_MODE_CHANGED, [this] {
        if (isJudged(_lessonModel.currentMode()))
            resetSelection();
    });
    _lessonModel.engravoAdapter = this;
}

EngravoAdapter::~EngravoAdapter()
{
    // The model holds a plain pointer, which would dangle if it outlived the adapter uncleared.
    _lessonModel.engravoAdapter = nullptr;
}

void EngravoAdapter::obeyRequests()
{
    _scope.on(_bus, EngravoRenderEvent::RENDER, [this](const EngravoRenderEvent& event) { render(event.score); });
    _scope.on(_bus, EngravoPrepareForPlayEvent::PREPARE_FOR_PLAY, [this] { _playPlugin.prepareForPlay(); });
    _scope.on(_bus, EngravoPlayEvent::PLAY, [this](const EngravoPlayEvent& event) { play(event.startOffset); });
    _scope.on(_bus, EngravoPauseEvent::PAUSE, [this] { _playPlugin.pause(); });
    _scope.on(_bus, EngravoStopEvent::STOP,
              [this](const EngravoStopEvent& event) { _playPlugin.stop(event.canceled); });
}

void EngravoAdapter::repeatEngineEvents()
{
    _scope.relay(_engravo, RenderProgressEvent::PROGRESS, _bus);
    // A render counts as complete once its cursor stops are in place, so that the score it announces can be played.
    _scope.on(_engravo, RenderEvent::COMPLETE, [this](const RenderEvent& event) {
        // While the stops are being mapped, the event is put aside for `PLAY_READY`; otherwise
        // nothing is left to wait for and it goes out at once.
        if (_playPlugin.isMapping())
            _mappedRender = event;
        else
            announceRender(event);
    });
    _scope.on(_playPlugin, PlayEvent::PLAY_READY, [this] {
        // Taking the event empties the slot, so a `PLAY_READY` without a waiting render announces
        // nothing and no render is announced twice.
        if (std::optional<RenderEvent> render = std::exchange(_mappedRender, std::nullopt))
            announceRender(*render);
    });
    for (const auto type : {PlayEvent::PLAY_START, PlayEvent::PLAY_STARTED, PlayEvent::PLAY_TICK,
                            PlayEvent::PLAY_COMPLETE, PlayEvent::PLAY_CANCELED})
        _scope.relay(_playPlugin, type, _bus);
    _scope.relay(_playPlugin, PlayElapseEvent::PLAY_ELAPSE, _bus);
    for (const auto type : {NoteEvent::NOTE_MOUSE_DOWN, NoteEvent::NOTE_MOUSE_UP, NoteEvent::NOTE_CLICK,
                            NoteEvent::NOTE_MOUSE_UP_OUTSIDE})
        _scope.relay(_interactionPlugin, type, _bus);
    _scope.relay(_selectionPlugin, SelectionEvent::SELECTION_CHANGE, _bus);
}

void EngravoAdapter::announceRender(const RenderEvent& render)
{
    _bus.dispatch(render);
    _isRendering = false;
}

void EngravoAdapter::render(std::shared_ptr<ScoreModel> score)
{
    // Reads the old flag and sets it in one step; a request during a running render ends here and
    // is not queued.
    if (std::exchange(_isRendering, true))
        return;
    try {
        _engravo.render(std::move(score));
    } catch (const std::exception& error) {
        // Without this, a failed render would leave the flag set and every later request would be
        // dropped.
        _isRendering = false;
        VelmoraLogger::log("The score could not be rendered: " + toQString(error.what()), LogLevel::ERROR);
    }
}

bool EngravoAdapter::hasRenderedScore() const
{
    const CursorPositionMap* stops = _playPlugin.cursorPositionMap();
    // Compares the scores by address. As soon as a new render begins, the engine holds the new
    // score while the stops may still belong to the former one, and the answer is then false.
    return !scoreIsOutdated && stops && &stops->score() == score().get();
}

void EngravoAdapter::play(int startOffset)
{
    // Worked out at each start, so a tempo chosen since the last one takes effect here, before the
    // plug-in begins to play.
    _tempoPlugin.tempoFactor = tempoFactor();
    _playPlugin.play(startOffset);
}

double EngravoAdapter::tempoFactor() const
{
    constexpr int ONE_SECOND_IN = 1000;
    const double modeFactor = _lessonModel.getTempoFactorForActiveLessonMode();
    if (_lessonModel.currentMode() == LessonModeType::FOLLOW_ALONG)
        return modeFactor;
    // Whatever tempo the score gives, the lesson's default one is full speed.
    const std::optional<TempoPoint> point = _tempoPlugin.getTempoPointAtAdjustedTime(ONE_SECOND_IN);
    const double written = point ? point->tempo : 0;
    const double fullSpeed = _lessonModel.defaultBeatsPerMinute();
    // With 120 written in the score, a lesson default of 90 and a chosen 45, the mode factor is
    // 0.5 and the result 90 / 120 * 0.5 = 0.375, which plays the score at 45. A zero on either
    // side would make the ratio useless, so the mode factor then stands alone.
    return written == 0 || fullSpeed == 0 ? modeFactor : fullSpeed / written * modeFactor;
}

std::optional<EvaluationCoord> EngravoAdapter::getEvaluationCoordFromMillis(int midiPitch, double adjustedMillis) const
{
    try {
        return _performancePlugin.getEvaluationCoordFromMillis(midiPitch, adjustedMillis);
    } catch (const std::runtime_error&) {
        // The engine cannot place a note under a C or percussion clef.
        return std::nullopt;
    }
}

} // namespace velmora
