#pragma once

#include "notation/playback/CursorPositionMap.h"
#include "notation/playback/SelectionPlugin.h"

namespace velmora::notation {

/// Plays the selection, or the whole score, against the wall clock and tells where the cursor stands. Sends
/// `PlayEvent`s and `PlayElapseEvent`s; their listeners may stop the clock and start it again.
class PlayPlugin : public PluginBase {
public:
    /// Milliseconds between ticks. A plug-in keeps the value it finds at its first play.
    static inline int TimerInterval = 17;
    /// How long the stops are mapped before the window gets its turn: as long as a slice of the render.
    static inline Millis MappingSlice = 30ms;

    /// `elapseDispatchBuffer` runs the clock that many milliseconds ahead.
    PlayPlugin(Engravo& engravo, PluginHelper& helper, TempoPlugin& tempoPlugin, SelectionPlugin& selectionPlugin,
               MetronomePlugin& metronomePlugin, double elapseDispatchBuffer = 0);
    /// Makes its own of each plug-in that is not given.
    PlayPlugin(Engravo& engravo, PluginHelper& helper, TempoPlugin* tempoPlugin = nullptr,
               SelectionPlugin* selectionPlugin = nullptr, MetronomePlugin* metronomePlugin = nullptr,
               double elapseDispatchBuffer = 0);

    /// Builds the cursor map if no render has done so, or finishes the one under way.
    void prepareForPlay();
    /// A render's stops are mapped in slices once they take longer than one; "playReady" tells when they are in place.
    bool isMapping() const { return _mapping.has_value(); }
    /// Starts that many adjusted milliseconds into the range; -1 means 0. Does nothing while playing or before a
    /// render.
    void play(double startOffset = -1);
    void stop(bool canceled);
    /// Keeps no place to resume from.
    void pause();
    void cleanup();

    /// False during "playStart", and still true during "playComplete" and "playCanceled".
    bool isPlaying() const { return _isPlaying; }
    double currentAdjMillis() const { return _currentAdjMillis; }
    double adjustedStartTimeMillis() const { return _adjustedStartTimeMillis; }
    double unadjustedStartTimeMillis() const { return _unadjustedStartTimeMillis; }
    double adjustedEndTimeMillis() const { return _adjustedEndTimeMillis; }
    double unadjustedEndTimeMillis() const { return _unadjustedEndTimeMillis; }

    // The stop to come, the last one passed and the one before that: their unadjusted keys and adjusted times.
    int nextChordSliceKey() const { return toInt(_next.key); }
    int nextChordSliceMillis() const { return _next.adjustedMillis; }
    int lastChordSliceKey() const { return toInt(_last.key); }
    int lastChordSliceMillis() const { return _last.adjustedMillis; }
    int previousChordSliceKey() const { return toInt(_previous.key); }
    int previousChordSliceMillis() const { return _previous.adjustedMillis; }

    /// Null before the first render.
    const CursorPositionMap* cursorPositionMap() const { return _cursorPositionMap.get(); }
    /// None before the first stop with a chord slice. Moves the unadjusted play start forward onto a stop.
    std::optional<ChordMillisBounds> getChordMillisBounds(double adjustedMillis);
    /// The cursor moves evenly in real time from one chord slice to the next. It has no system before the first render.
    SystemViewPoint getSystemViewPointForMillis(double adjustedMillis, std::optional<ChordMillisBounds> bounds = {});

private:
    /// Held by key, because a render replaces the map.
    struct Stop {
        double key = 0;
        int adjustedMillis = 0;
    };

    void onScoreChange() override;
    void onScoreRendered() override;
    bool isRendered() const;
    /// Maps for a slice, or all that is left, and tells of the end.
    void mapSlice(bool toTheEnd);
    void endMapping();
    void setPlayRange();
    void timerUpdate();
    void halt(bool canceled, bool paused);
    /// Tells whether the same play is still running after the listeners have had their turn.
    bool send(PlayEvent::Type type, bool paused = false);
    /// The latest of the stops passed since the last call.
    const CursorPosition* getCursorPositionFromTime(double adjustedMillis);
    Stop stopAt(double key) const;

    std::optional<TempoPlugin> _ownTempoPlugin;
    std::optional<SelectionPlugin> _ownSelectionPlugin;
    std::optional<MetronomePlugin> _ownMetronomePlugin;
    TempoPlugin& _tempoPlugin;
    SelectionPlugin& _selectionPlugin;
    MetronomePlugin& _metronomePlugin;
    const double _elapseDispatchBuffer;

    std::unique_ptr<const CursorPositionMap> _cursorPositionMap;
    std::optional<CursorPositionMap::Builder> _mapping;
    Connection _mappingSlices;
    Stop _next;
    Stop _last;
    Stop _previous;
    bool _donePlayback = false;

    double _adjustedStartTimeMillis = 0;
    double _unadjustedStartTimeMillis = 0;
    double _adjustedEndTimeMillis = 0;
    double _unadjustedEndTimeMillis = 0;
    double _currentAdjMillis = 0;
    double _startTimestamp = 0;
    bool _isPlaying = false;
    bool _firstTick = false;
    unsigned _playsStarted = 0;
    std::optional<Millis> _tickInterval;
    Connection _timer;
};

} // namespace velmora::notation
