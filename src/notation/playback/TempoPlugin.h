#pragma once

#include "notation/playback/PlaybackEvents.h"
#include "notation/playback/PluginBase.h"

namespace velmora::notation {

/// Converts between score positions, unadjusted milliseconds (score time at `CONSTANT_TEMPO`) and adjusted
/// milliseconds (real time). Conversions take a time below 0 as 0, and throw while there is no score. Sends
/// `TempoEvent::TEMPO_CHANGED`.
class TempoPlugin : public PluginBase {
public:
    static constexpr int CONSTANT_TEMPO = 100;

    TempoPlugin(Engravo& engravo, PluginHelper& helper);

    /// Scales the tempo of every point, but not the time at which the point lies.
    double tempoFactor = 1;

    // With `inclusive`, the time at which the point's division ends.
    int getUnadjustedTimeFromDivision(MeasureModelPoint point, bool inclusive = false) const;
    int getAdjustedTimeFromDivision(MeasureModelPoint point, bool inclusive = false) const;
    int getAdjustedTimeFromUnadjusted(int unadjustedMillis) const;
    int getUnadjustedTimeFromAdjusted(int adjustedMillis) const;

    // The point in force there; none before the first.
    std::optional<TempoPoint> getTempoPointForDivision(MeasureModelPoint point) const;
    std::optional<TempoPoint> getTempoPointAtAdjustedTime(int adjustedMillis) const;
    std::optional<TempoPoint> getTempoPointAtUnadjustedTime(int unadjustedMillis) const;

    void onPlayElapse(const PlayElapseEvent& event);

protected:
    /// What every lookup reads: by default one point with the score's first tempo.
    virtual const std::vector<TempoPoint>& tempoPoints() const { return _tempoPoints; }

    /// Completes points that know only their position and adjusted time, given in score order. The result starts at
    /// time 0, lacks any point that is not later than the one before, and ends on the end of the last division.
    std::vector<TempoPoint> calculateTempoValues(std::vector<TempoPoint> points,
                                                 bool lastTakesSegmentTempo = false) const;

private:
    void onScoreChange() override { calculateAndSetTempoPoints(); }
    void calculateAndSetTempoPoints();

    template <typename T>
    std::optional<TempoPoint> findPoint(T TempoPoint::*scale, T target) const;
    template <typename T>
    TempoPoint requirePoint(T TempoPoint::*scale, T target) const;
    double beatsFrom(const TempoPoint& from, MeasureModelPoint point, bool inclusive) const;

    std::vector<TempoPoint> _tempoPoints;
    std::optional<TempoPoint> _currentTempoPoint;
};

} // namespace velmora::notation
