#pragma once

#include "notation/playback/LayoutPitch.h"
#include "notation/playback/PlayPlugin.h"

namespace velmora::notation {

/// Where a played key is drawn.
struct EvaluationCoord : SystemViewPoint {
    LayoutPitch layoutPitch;
    /// The staff position: the bottom line is 1.
    double line = 0;
    /// Lives as long as `system`.
    StaffModel* staff = nullptr;
};

/// Places the keys that the learner plays on the rendered score.
class PerformancePlugin : public PluginBase {
public:
    PerformancePlugin(Engravo& engravo, PluginHelper& helper, PlayPlugin& playPlugin)
        : PluginBase(engravo, helper), _playPlugin(playPlugin)
    {}

    /// None before the first attack, or when no chord nearby has the clef that suits the pitch. Throws when the pitch
    /// belongs to a C or percussion clef.
    std::optional<EvaluationCoord> getEvaluationCoordFromMillis(int midiPitch, double adjustedMillis) const;

private:
    std::optional<ClefSymbolType> getPreferredClefSign(int writtenPitch, const std::vector<ChordModel*>& chords) const;

    PlayPlugin& _playPlugin;
};

} // namespace velmora::notation
