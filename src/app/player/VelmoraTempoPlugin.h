#pragma once

#include "notation/playback/TempoPlugin.h"

namespace velmora {

/// A tempo map that a video can take over: while custom points are set, they stand in for those of the score.
class VelmoraTempoPlugin final : public notation::TempoPlugin {
public:
    using TempoPlugin::TempoPlugin;

    /// The points need only their positions and adjusted times. They outlast a change of score.
    void setCustomTempoPoints(std::vector<notation::TempoPoint> points)
    {
        _customTempoPoints = calculateTempoValues(std::move(points), true);
    }

    void clearCustomTempoPoints() { _customTempoPoints.clear(); }

private:
    const std::vector<notation::TempoPoint>& tempoPoints() const override
    {
        return _customTempoPoints.empty() ? TempoPlugin::tempoPoints() : _customTempoPoints;
    }

    std::vector<notation::TempoPoint> _customTempoPoints;
};

} // namespace velmora
