#pragma once

#include "app/player/VelmoraTempoPlugin.h"
#include "notation/playback/CountInPlugin.h"
#include "notation/playback/InteractionPlugin.h"
#include "notation/playback/MetronomePlugin.h"
#include "notation/playback/PerformancePlugin.h"
#include "notation/playback/PlayPlugin.h"
#include "notation/playback/PlaybackEvents.h"
#include "notation/playback/SelectionPlugin.h"
#include "notation/render/Engravo.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class LessonPlayerModel;

/// The one place where the application meets the notation engine. It obeys the bus's requests to render, prepare,
/// play, pause and stop, and repeats the events of the engine and its plug-ins on the bus.
class EngravoAdapter {
public:
    EngravoAdapter(EventBus& bus, LessonPlayerModel& lessonModel);
    ~EngravoAdapter();

    /// Null before the first render. It is the new score as soon as a render begins.
    const std::shared_ptr<notation::ScoreModel>& score() const { return _engravo.score(); }
    notation::EngravoLocator& locator() { return _engravo.locator(); }
    notation::IGlyphLib& glyphLib() { return _engravo.glyphLib(); }
    const notation::PluginHelper& pluginHelper() const { return _pluginHelper; }
    const VelmoraTempoPlugin& tempoPlugin() const { return _tempoPlugin; }
    notation::PlayPlugin& playPlugin() { return _playPlugin; }
    const notation::SelectionPlugin& selectionPlugin() const { return _selectionPlugin; }

    /// Requests to render are dropped meanwhile, which lasts until the cursor stops are mapped. Still true for the
    /// listeners of "renderComplete".
    bool isRendering() const { return _isRendering; }
    /// Whether there is music to play for the current step, and it is drawn.
    bool hasRenderedScore() const;

    const std::optional<notation::Selection>& selection() const { return _selectionPlugin.selection(); }
    void setDivisionSelection(notation::MeasureModelPoint start, notation::MeasureModelPoint end)
    {
        _selectionPlugin.setDivisionSelection(start, end);
    }
    void setPixelBasedSelection(notation::SystemViewPoint start, notation::SystemViewPoint end)
    {
        _selectionPlugin.setPixelBasedSelection(std::move(start), std::move(end));
    }
    void resetSelection() { _selectionPlugin.resetSelection(); }

    void setCustomTempoPoints(std::vector<notation::TempoPoint> points)
    {
        _tempoPlugin.setCustomTempoPoints(std::move(points));
    }
    void clearCustomTempoPoints() { _tempoPlugin.clearCustomTempoPoints(); }
    int getAdjustedTimeFromDivision(notation::MeasureModelPoint point, bool inclusive = false) const
    {
        return _tempoPlugin.getAdjustedTimeFromDivision(point, inclusive);
    }

    /// None where the score has no place for that pitch at that time.
    std::optional<notation::EvaluationCoord> getEvaluationCoordFromMillis(int midiPitch, double adjustedMillis) const;

    /// Set by whoever shows the score, for as long as the engine's is not that of the current step.
    bool scoreIsOutdated = false;

    // The note label style, for whoever reads the next score.
    bool renderFingeringAsNote = false;
    bool hideNoteNames = false;

private:
    void obeyRequests();
    void repeatEngineEvents();
    void announceRender(const notation::RenderEvent& render);
    void render(std::shared_ptr<notation::ScoreModel> score);
    void play(int startOffset);
    double tempoFactor() const;

    EventBus& _bus;
    LessonPlayerModel& _lessonModel;
    notation::Engravo _engravo;
    notation::PluginHelper _pluginHelper{_engravo};
    VelmoraTempoPlugin _tempoPlugin{_engravo, _pluginHelper};
    notation::SelectionPlugin _selectionPlugin{_tempoPlugin, _engravo, _pluginHelper};
    notation::InteractionPlugin _interactionPlugin{_engravo, _pluginHelper};
    notation::MetronomePlugin _metronomePlugin{_engravo, _pluginHelper};
    notation::PlayPlugin _playPlugin{_engravo, _pluginHelper, _tempoPlugin, _selectionPlugin, _metronomePlugin};
    notation::PerformancePlugin _performancePlugin{_engravo, _pluginHelper, _playPlugin};
    notation::CountInPlugin _countInPlugin{_selectionPlugin, _tempoPlugin, _engravo, _pluginHelper};
    bool _isRendering = false;
    /// The engine's word of a render whose stops are still being mapped.
    std::optional<notation::RenderEvent> _mappedRender;
    Scope _scope;
};

} // namespace velmora
