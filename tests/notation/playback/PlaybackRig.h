#pragma once

#include "notation/musicxml/MusicXMLParser.h"
#include "notation/playback/CountInPlugin.h"
#include "notation/playback/InteractionPlugin.h"
#include "notation/playback/PerformancePlugin.h"
#include "notation/render/PageFit.h"
#include "platform/core/ManualClock.h"

namespace velmora::notation {

/// A tempo plug-in whose points can be replaced, as the lesson player does to follow a video.
class SyncedTempoPlugin : public TempoPlugin {
public:
    using TempoPlugin::TempoPlugin;

    void sync(std::vector<TempoPoint> points) { _synced = calculateTempoValues(std::move(points), true); }

    const std::vector<TempoPoint>& tempoPoints() const override
    {
        return _synced.empty() ? TempoPlugin::tempoPoints() : _synced;
    }

private:
    std::vector<TempoPoint> _synced;
};

/// An engine with all its plug-ins, on a clock of its own.
struct PlaybackRig {
    static std::shared_ptr<ScoreModel> read(std::string_view text)
    {
        auto score = MusicXMLParser().parse(text);
        fitToWidth(*score, 700);
        return score;
    }

    /// Returns when the render is complete.
    void render(std::shared_ptr<ScoreModel> score)
    {
        bool isComplete = false;
        const Connection listening = engravo.listen(RenderEvent::COMPLETE, [&] { isComplete = true; });
        engravo.render(std::move(score));
        clock.advanceUntil([&] { return isComplete; });
    }

    void render(std::string_view text) { render(read(text)); }

    ManualClock clock;
    Engravo engravo;
    PluginHelper helper{engravo};
    SyncedTempoPlugin tempo{engravo, helper};
    SelectionPlugin selection{tempo, engravo, helper};
    InteractionPlugin interaction{engravo, helper};
    MetronomePlugin metronome{engravo, helper};
    PlayPlugin player{engravo, helper, tempo, selection, metronome};
    PerformancePlugin performance{engravo, helper, player};
    CountInPlugin countIn{selection, tempo, engravo, helper};
};

} // namespace velmora::notation
