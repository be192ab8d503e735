#include "notation/render/engravers/signs/MultiStaffEngravers.h"

namespace velmora::notation {

namespace {

double widestOverStaves(const MeasureSliceModel& measure, bool changedOnly, bool ChordModel::*changed, auto draw)
{
    double widest = 0;
    for (const StaffModel* staff : measure.system->score->staves())
        if (const ChordModel* chord = measure.getFirstChordByStaff(*staff); chord && (!changedOnly || chord->*changed))
            widest = std::max(widest, draw(*chord));
    return widest;
}

} // namespace

double MultiStaffClefEngraver::render(DisplayNode& target, bool changedOnly, const MeasureSliceModel& measure, double x,
                                      double scale) const
{
    return widestOverStaves(measure, changedOnly, &ChordModel::clefChanged, [&](const ChordModel& chord) {
        return ClefEngraver(*this).render(target, *chord.clef, x, *chord.staff, scale);
    });
}

double MultiStaffKeySigEngraver::render(DisplayNode& target, bool changedOnly, const MeasureSliceModel& measure,
                                        double x) const
{
    return widestOverStaves(measure, changedOnly, &ChordModel::keySigChanged, [&](const ChordModel& chord) {
        return KeySigEngraver(*this).render(target, *chord.keySig, *chord.clef, x, *chord.staff, chord.keySigChanged);
    });
}

double MultiStaffTimeSigEngraver::render(DisplayNode& target, bool changedOnly, const MeasureSliceModel& measure,
                                         double x) const
{
    return widestOverStaves(measure, changedOnly, &ChordModel::timeSigChanged, [&](const ChordModel& chord) {
        return TimeSigEngraver(*this).render(target, *chord.timeSig, x, *chord.staff);
    });
}

} // namespace velmora::notation
