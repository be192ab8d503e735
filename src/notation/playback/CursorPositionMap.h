#pragma once

#include "notation/playback/CursorPosition.h"
#include "notation/playback/MetronomePlugin.h"

namespace velmora::notation {

/// The cursor stops of one rendered score by unadjusted milliseconds: one for every attack and every whole beat. It
/// keeps that score alive, so play can go on while another is being rendered.
class CursorPositionMap : public TreeMap<double, CursorPosition> {
public:
    /// `score` is the one that `helper` has indexed. Also schedules the metronome's clicks.
    CursorPositionMap(std::shared_ptr<const ScoreModel> score, const PluginHelper& helper, MetronomePlugin& metronome);

    const ScoreModel& score() const { return *_score; }

    /// The stops with a chord slice on either side of a time, where those before `playStart` all count as past. None
    /// before the first.
    std::optional<ChordMillisBounds> boundsAt(double unadjustedMillis, double playStart) const;

private:
    void addAttackCursorPositions(const MeasureSliceModel& measure, double offset, const PluginHelper& helper);
    void addWholeBeatCursorPositions(const MeasureSliceModel& measure, double offset, const PluginHelper& helper,
                                     MetronomePlugin& metronome);
    double millisOf(int divisions, const ChordSliceModel& slice) const;

    std::shared_ptr<const ScoreModel> _score;
    std::vector<MapEntry<double, ChordSliceModel*>> _chordStops;
};

} // namespace velmora::notation
