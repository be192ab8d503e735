#pragma once

#include "notation/render/engravers/notes/StemEngraverHelper.h"

namespace velmora::notation {

/// Chooses the slope and height of one beam group, and draws its beams, hooks and stems.
class SameStaffBeamEngraver : public SystemEngraverBase {
public:
    explicit SameStaffBeamEngraver(const SystemEngraverBase& pass) : SystemEngraverBase(pass) {}

    /// `chords` are those of the group that get a stem, at least one.
    void render(const BeamGroupModel& group, const std::vector<ChordModel*>& chords);

private:
    struct Stem {
        const ChordModel* chord;
        const NoteModel* closestToFlags;
        /// In the system view.
        StemMetrics natural;
    };

    double getSlope() const;
    bool areMajorityOfNotesOnSameLine() const;
    bool requiresMidStaffBeam() const;
    QPointF getBeamOrigin(int levels) const;
    /// The outer edge of the first level.
    double beamY(double x) const { return _origin.y() + (x - _origin.x()) * _slope; }
    void drawBeam(const BeamModel& beam);
    void drawStems();

    const StemEngraverHelper _stemHelper{*this};
    std::vector<Stem> _stems;
    double _slope = 0;
    QPointF _origin;
};

} // namespace velmora::notation
