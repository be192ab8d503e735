#pragma once

#include "notation/playback/MetronomeClick.h"
#include "notation/playback/PluginBase.h"

namespace velmora::notation {

/// Holds one click for every whole beat of the rendered score. The play plug-in fills it after each render.
class MetronomePlugin : public PluginBase {
public:
    MetronomePlugin(Engravo& engravo, PluginHelper& helper) : PluginBase(engravo, helper) {}

    /// A copy, so that a take keeps its clicks through a later render.
    std::vector<MetronomeClick> getBeatMap() const { return _beatMillisMap; }
    void clearMetronomeScheduledTicks() { _beatMillisMap.clear(); }

    /// The first beat of a measure is 0.
    void addWholeBeatMillis(double position, int beatNumber, const TimeModel& time)
    {
        _beatMillisMap.push_back({toInt(position), getClickType(beatNumber, time)});
    }

private:
    static MetronomeBeatType getClickType(int beat, const TimeModel& time)
    {
        const bool isStrong = beat == 0 || (beat == 3 && time.beats == 6 && time.beatType == 8);
        return isStrong ? MetronomeBeatType::MAJOR_CLICK : MetronomeBeatType::MINOR_CLICK;
    }

    std::vector<MetronomeClick> _beatMillisMap;
};

} // namespace velmora::notation
