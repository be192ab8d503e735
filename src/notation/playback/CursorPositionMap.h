#pragma once

#include "notation/playback/CursorPosition.h"
#include "notation/playback/MetronomePlugin.h"

namespace velmora::notation {

/// The cursor stops of one rendered score by unadjusted milliseconds: one for every attack and every whole beat. It
/// keeps that score alive, so play can go on while another is being rendered.
class CursorPositionMap : public TreeMap<double, CursorPosition> {
public:
    /// Maps a score a measure at a time, since a long one takes many frames to map. Also schedules the metronome's
    /// clicks. The score is the one that the helper has indexed, and both must stay as they are until it is finished.
    class Builder {
    public:
        Builder(std::shared_ptr<const ScoreModel> score, const PluginHelper& helper, MetronomePlugin& metronome);

        /// Maps measures until none is left or the time is up, and tells whether any is left.
        bool mapFor(Millis time);
        /// Maps what is left, and hands the map over.
        std::unique_ptr<CursorPositionMap> finish();

    private:
        bool mapNextMeasure();

        std::unique_ptr<CursorPositionMap> _map;
        const PluginHelper& _helper;
        MetronomePlugin& _metronome;
        std::size_t _nextMeasure = 0;
        double _offset = 0;
    };

    const ScoreModel& score() const { return *_score; }

    /// The stops with a chord slice on either side of a time, where those before `playStart` all count as past. None
    /// before the first.
    std::optional<ChordMillisBounds> boundsAt(double unadjustedMillis, double playStart) const;

private:
    explicit CursorPositionMap(std::shared_ptr<const ScoreModel> score) : _score(std::move(score)) {}

    void addAttackCursorPositions(const MeasureSliceModel& measure, double offset, const PluginHelper& helper);
    void addWholeBeatCursorPositions(const MeasureSliceModel& measure, double offset, const PluginHelper& helper,
                                     MetronomePlugin& metronome);
    double millisOf(int divisions, const ChordSliceModel& slice) const;

    std::shared_ptr<const ScoreModel> _score;
    std::vector<MapEntry<double, ChordSliceModel*>> _chordStops;
};

} // namespace velmora::notation
