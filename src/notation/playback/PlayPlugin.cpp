/*
 * Runs playback over the rendered score. Each render starts a new map of cursor stops, finished at
 * once or in timed slices, and `play` needs that map. A timer then reads the clock, sends the play
 * events and moves the cursor past the stops whose time has come. Stops are keyed in unadjusted
 * time, while the clock runs in time adjusted to the tempo, so the tempo plug-in converts between
 * the two. Listeners may stop or restart play during an event, which `send` detects.
 */
#include "notation/playback/PlayPlugin.h"

#include <utility>

namespace velmora::notation {

PlayPlugin::PlayPlugin(Engravo& engravo, PluginHelper& helper, TempoPlugin& tempoPlugin,
                       SelectionPlugin& selectionPlugin, MetronomePlugin& metronomePlugin, double elapseDispatchBuffer)
    : PlayPlugin(engravo, helper, &tempoPlugin, &selectionPlugin, &metronomePlugin, elapseDispatchBuffer)
{}

// A null pointer makes this object build and own that plug-in. Members are initialised in
// declaration order, so the owned ones must be declared before the references, and the tempo
// reference before the selection's.
PlayPlugin::PlayPlugin(Engravo& engravo, PluginHelper& helper, TempoPlugin* tempoPlugin,
                       SelectionPlugin* selectionPlugin, MetronomePlugin* metronomePlugin, double elapseDispatchBuffer)
    : PluginBase(engravo, helper), _tempoPlugin(tempoPlugin ? *tempoPlugin : _ownTempoPlugin.emplace(engravo, helper)),
      _selectionPlugin(selectionPlugin ? *selectionPlugin : _ownSelectionPlugin.emplace(_tempoPlugin, engravo, helper)),
      _metronomePlugin(metronomePlugin ? *metronomePlugin : _ownMetronomePlugin.emplace(engravo, helper)),
      _elapseDispatchBuffer(elapseDispatchBuffer)
{}

void PlayPlugin::onScoreChange()
{
    // The helper and the locator now answer for the new score.
    _mappingSlices.end();
    // Only the unfinished mapping goes. A finished map stays until the next render or `cleanup`.
    _mapping.reset();
}

void PlayPlugin::onScoreRendered()
{
    _cursorPositionMap.reset();
    onScoreChange();
    if (!isRendered())
        return;
    // A score of some hundred measures is mapped at once, as part of the render's end.
    if (!_mapping.emplace(score(), pluginHelper(), _metronomePlugin).mapFor(MappingSlice)) {
        // Empties `_mapping` before finishing, so no half-done mapping is left behind if that
        // throws.
        _cursorPositionMap = std::exchange(_mapping, std::nullopt)->finish();
        return;
    }
    _mappingSlices = Clock::current().every(0ms, [this] { mapSlice(false); });
}

bool PlayPlugin::isRendered() const
{
    // Asks for the view of the last system, so a score of which only the beginning has views does
    // not count.
    return score() && !score()->measures().empty() && locator().getViewBySystem(*score()->systems.back());
}

void PlayPlugin::mapSlice(bool toTheEnd)
{
    // Whatever stops the mapping, the render is over: its score shows, though without stops it cannot be played.
    try {
        if (!toTheEnd && _mapping->mapFor(MappingSlice))
            return;
        _cursorPositionMap = _mapping->finish();
    } catch (...) {
        endMapping();
        throw;
    }
    endMapping();
}

void PlayPlugin::endMapping()
{
    // The mapping is cleared before the event, so a listener that calls `prepareForPlay` does not
    // enter it again.
    _mappingSlices.end();
    _mapping.reset();
    dispatch(PlayEvent::PLAY_READY);
}

// Completes a running mapping in one go, or builds the whole map anew when there is none, as after
// `cleanup`.
void PlayPlugin::prepareForPlay()
{
    if (_mapping)
        mapSlice(true);
    else if (isRendered() && !_cursorPositionMap)
        _cursorPositionMap = CursorPositionMap::Builder(score(), pluginHelper(), _metronomePlugin).finish();
}

void PlayPlugin::play(double startOffset)
{
    if (_isPlaying || !_cursorPositionMap || !score() || score()->measures().empty())
        return;
    if (startOffset == -1)
        startOffset = 0;
    // Kept for later plays until `cleanup` resets it.
    if (!_tickInterval)
        _tickInterval = Millis(TimerInterval);

    // Must come first, since the first stop is looked up from the start time set here.
    setPlayRange();
    const std::optional<double> firstKey = _cursorPositionMap->ceilingKey(_unadjustedStartTimeMillis);
    _next = stopAt(firstKey.value_or(_unadjustedStartTimeMillis));
    _donePlayback = !firstKey;
    // Set back by the offset, so the elapsed time begins there: at 10000 with an offset of 500 it
    // is 9500.
    _startTimestamp = Clock::current().now() - startOffset;
    _currentAdjMillis = startOffset + _adjustedStartTimeMillis + _elapseDispatchBuffer;
    send(PlayEvent::PLAY_START);

    // The new number lets a `send` still under way for an earlier play notice that it has been
    // replaced.
    ++_playsStarted;
    _isPlaying = true;
    _firstTick = true;
    _timer = Clock::current().every(*_tickInterval, [this] { timerUpdate(); });
}

void PlayPlugin::setPlayRange()
{
    const MeasureSliceModel& lastMeasure = *score()->measures().back();
    // Without a selection the range is the whole score, from 0 to the end of the last measure.
    MeasureModelPoint end{lastMeasure.id, lastMeasure.endDivisionIndex()};
    _adjustedStartTimeMillis = 0;
    _unadjustedStartTimeMillis = 0;
    if (const std::optional<Selection>& selection = _selectionPlugin.selection()) {
        _adjustedStartTimeMillis = _tempoPlugin.getAdjustedTimeFromUnadjusted(selection->startPoint.unadjustedMillis);
        _unadjustedStartTimeMillis =
            _tempoPlugin.getUnadjustedTimeFromDivision(selection->startPoint.measureModelPoint);
        end = selection->endPoint.measureModelPoint;
    }
    const int adjustedEnd = _tempoPlugin.getAdjustedTimeFromDivision(end);
    _adjustedEndTimeMillis = adjustedEnd;
    _unadjustedEndTimeMillis = _tempoPlugin.getUnadjustedTimeFromAdjusted(adjustedEnd);
}

void PlayPlugin::timerUpdate()
{
    // The flag is cleared before the event goes out, so PLAY_STARTED is sent once a play.
    if (std::exchange(_firstTick, false) && !send(PlayEvent::PLAY_STARTED))
        return;

    // Taken from the clock rather than by counting ticks, so late ticks add up to no drift. At
    // 10750, with a timestamp of 10000, a range from 2000 and no buffer, it is 2750.
    _currentAdjMillis = Clock::current().now() - _startTimestamp + _adjustedStartTimeMillis + _elapseDispatchBuffer;
    if (_currentAdjMillis >= _adjustedEndTimeMillis) {
        // If a listener has started another play, stopping here would end that one.
        if (send(PlayEvent::PLAY_COMPLETE))
            stop(false);
        return;
    }
    if (!send(PlayEvent::PLAY_TICK))
        return;

    // Null on ticks that pass no new stop, so elapse events come only when the cursor moves.
    if (const CursorPosition* position = getCursorPositionFromTime(_currentAdjMillis)) {
        const PlayElapseEvent event{.timestamp = _currentAdjMillis,
                                    .epochTimestamp = Clock::current().now(),
                                    .cursorPosition = *position,
                                    .adjustedAttackTime = lastChordSliceMillis()};
        _tempoPlugin.onPlayElapse(event);
        dispatch(PlayElapseEvent::PLAY_ELAPSE, event);
    }
}

void PlayPlugin::stop(bool canceled)
{
    halt(canceled, false);
}

void PlayPlugin::pause()
{
    halt(true, true);
}

void PlayPlugin::halt(bool canceled, bool paused)
{
    // Taking the timer away first means that a listener that calls `stop` finds nothing ticking
    // and sends no second cancellation.
    const bool wasTicking = std::exchange(_timer, {}).isActive();
    if (wasTicking && canceled)
        send(PlayEvent::PLAY_CANCELED, paused);
    // A listener may have started the next play.
    _isPlaying = _timer.isActive();
}

// Ends play without a cancel event, and drops the map along with any unfinished mapping.
void PlayPlugin::cleanup()
{
    stop(false);
    _tickInterval.reset();
    onScoreChange();
    _cursorPositionMap.reset();
}

bool PlayPlugin::send(PlayEvent::Type type, bool paused)
{
    const unsigned thisPlay = _playsStarted;
    dispatch(type, {.currentAdjustedMillis = _currentAdjMillis,
                    .systemViewPoint = getSystemViewPointForMillis(_currentAdjMillis),
                    .startTimestamp = _startTimestamp,
                    .playPaused = paused});
    // Both checks are needed: a plain stop clears `_isPlaying`, but a stop followed by a new play
    // sets it again and shows only in the count.
    return _isPlaying && _playsStarted == thisPlay;
}

PlayPlugin::Stop PlayPlugin::stopAt(double key) const
{
    return {key, _tempoPlugin.getAdjustedTimeFromUnadjusted(toInt(key))};
}

// Moves past every stop before the time and returns the last one passed, or null if there is none.
// With stops at 0, 500 and 1000, a late tick at 1100 goes straight to 1000. A stop exactly at the
// time waits for a later tick.
const CursorPosition* PlayPlugin::getCursorPositionFromTime(double adjustedMillis)
{
    if (_donePlayback || !_cursorPositionMap || !(_next.adjustedMillis < adjustedMillis))
        return nullptr;

    const std::optional<Selection>& selection = _selectionPlugin.selection();
    while (!_donePlayback && _next.adjustedMillis < adjustedMillis) {
        _previous = std::exchange(_last, _next);
        const std::optional<double> key = _cursorPositionMap->higherKey(_last.key);
        if (!key)
            _donePlayback = true;
        else if (selection && *key >= selection->endPoint.unadjustedMillis)
            _next = {*key, toInt(_adjustedEndTimeMillis)};
        else
            _next = stopAt(*key);
    }
    return _cursorPositionMap->getValue(_last.key);
}

std::optional<ChordMillisBounds> PlayPlugin::getChordMillisBounds(double adjustedMillis)
{
    if (!_cursorPositionMap)
        return std::nullopt;
    const int unadjustedMillis = _tempoPlugin.getUnadjustedTimeFromAdjusted(toInt(adjustedMillis));
    // Moves the stored start up to the first stop at or after it, so `boundsAt` counts the stops
    // before the range as past. Repeating this changes nothing.
    _unadjustedStartTimeMillis =
        _cursorPositionMap->ceilingKey(_unadjustedStartTimeMillis).value_or(_unadjustedStartTimeMillis);
    return _cursorPositionMap->boundsAt(unadjustedMillis, _unadjustedStartTimeMillis);
}

// Interpolates between the chord slices around the time. From x 100 at 1000 to x 200 at 1500, a
// time of 1250 gives 150. Callers that already have the bounds pass them to save the lookup.
SystemViewPoint PlayPlugin::getSystemViewPointForMillis(double adjustedMillis, std::optional<ChordMillisBounds> bounds)
{
    if (!_cursorPositionMap)
        return {};
    if (!bounds)
        bounds = getChordMillisBounds(adjustedMillis);
    const ChordSliceModel* previous = bounds ? bounds->previousChordSlice : nullptr;
    const ChordSliceModel* next = bounds ? bounds->nextChordSlice : nullptr;
    // Before the first attack there is no previous slice, and the first measure stands in.
    const MeasureSliceModel& measure =
        previous ? *previous->measureSlice : *_cursorPositionMap->score().measures().front();
    const MeasureSliceState& state = locator().getStateByMeasureSlice(measure);

    const CursorPosition* firstStop = _cursorPositionMap->getValueByIndex(0);
    const double fromX = previous    ? pluginHelper().getChordSliceX(*previous)
                         : firstStop ? firstStop->x
                                     : state.getLeft();
    const double fromTime =
        previous ? stopAt(bounds->previousChordSliceMillis).adjustedMillis : _adjustedStartTimeMillis;
    // When the next slice is on another system, the position runs to the right edge of this one
    // and arrives at that slice's time.
    const bool nextIsOnThisSystem = next && next->measureSlice->system == measure.system;
    const double toX = nextIsOnThisSystem ? pluginHelper().getChordSliceX(*next) : state.getRight(true);
    const double toTime = next ? stopAt(bounds->nextChordSliceMillis).adjustedMillis : _adjustedEndTimeMillis;

    const double time = std::max(toInt(adjustedMillis), 0);
    // Equal times would divide by zero, so the position then stays at its starting x.
    return {.system = locator().getViewBySystem(*measure.system),
            .x = toTime == fromTime ? fromX : fromX + (toX - fromX) * (time - fromTime) / (toTime - fromTime)};
}

} // namespace velmora::notation
