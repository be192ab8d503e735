/*
 * Draws the clef, key or time with which a measure opens on the staves of a score, and returns the
 * widest width drawn. The three render methods give widestOverStaves a change flag and a drawing
 * callback; it picks a chord for each staff, asks isShown whether the sign belongs there, and lets
 * the single-staff engraver draw it. Measures and chords are told apart by address, so those
 * passed in must be the score's own objects, not copies.
 */
#include "notation/render/engravers/signs/MultiStaffEngravers.h"

#include <algorithm>

namespace velmora::notation {

namespace {

const ScoreModel& scoreOf(const MeasureSliceModel& measure)
{
    return *measure.system->score;
}

const ChordModel* lastChordByStaff(const MeasureSliceModel& measure, const StaffModel& staff)
{
    // Goes through the slices from the back, so that a clef, key or time changed midway through
    // the measure wins over the one it opened with.
    for (auto slice = measure.chordSlices.rbegin(); slice != measure.chordSlices.rend(); ++slice)
        if (const ChordModel* chord = (*slice)->getFirstChordByStaff(staff))
            return chord;
    return nullptr;
}

const ChordModel* firstChordOfStaff(const ScoreModel& score, const StaffModel& staff)
{
    for (const MeasureSliceModel* measure : score.measures())
        if (const ChordModel* chord = measure->getFirstChordByStaff(staff))
            return chord;
    return nullptr;
}

bool opensScore(const MeasureSliceModel& measure)
{
    return &measure == scoreOf(measure).measures().front();
}

bool isShown(const ChordModel& chord, SignsShown shown, bool ChordModel::*change, const MeasureSliceModel& measure)
{
    switch (shown) {
    case SignsShown::ALL:
        return true;
    case SignsShown::OPENING:
        // The first measure goes by the flag alone, since announces turns down the first chord of
        // a staff. Later the chord must also lie in this measure: for a silent staff chordInForce
        // may hand over a chord from measure 3, whose change must not show again when measure 5
        // opens a system.
        return opensScore(measure) ? chord.*change
                                   : chord.chordSlice->measureSlice == &measure && announces(chord, change);
    case SignsShown::CHANGED:
        return announces(chord, change);
    }
    return false;
}

double widestOverStaves(const MeasureSliceModel& measure, SignsShown shown, bool ChordModel::*change, auto draw)
{
    double widest = 0;
    for (const StaffModel* staff : scoreOf(measure).staves()) {
        // A change counts only on a chord of this measure, so CHANGED skips a silent staff, while
        // the other modes borrow the chord in force.
        const ChordModel* chord =
            shown == SignsShown::CHANGED ? measure.getFirstChordByStaff(*staff) : chordInForce(measure, *staff);
        if (chord && isShown(*chord, shown, change, measure))
            widest = std::max(widest, draw(*chord));
    }
    return widest;
}

} // namespace

const ChordModel* chordInForce(const MeasureSliceModel& measure, const StaffModel& staff)
{
    if (const ChordModel* chord = measure.getFirstChordByStaff(staff))
        return chord;
    const auto& measures = scoreOf(measure).measures();
    const auto here = std::ranges::find(measures, &measure);
    // Steps back before it reads, so the search starts with the measure before this one and does
    // not run at all for the first measure.
    for (auto before = here; before != measures.begin();)
        if (const ChordModel* chord = lastChordByStaff(**--before, staff))
            return chord;
    for (auto after = here; after != measures.end(); ++after)
        if (const ChordModel* chord = (*after)->getFirstChordByStaff(staff))
            return chord;
    return nullptr;
}

bool announces(const ChordModel& chord, bool ChordModel::*change)
{
    // The flag is tested first, which spares most chords the search from the start of the score.
    return chord.*change && &chord != firstChordOfStaff(scoreOf(*chord.chordSlice->measureSlice), *chord.staff);
}

bool opensWithChange(const MeasureSliceModel& measure, bool ChordModel::*change)
{
    return std::ranges::any_of(scoreOf(measure).staves(), [&](const StaffModel* staff) {
        // Looks at the first chord of each staff, so a change later in the measure does not count.
        const ChordModel* first = measure.getFirstChordByStaff(*staff);
        return first && announces(*first, change);
    });
}

double MultiStaffClefEngraver::render(DisplayNode& target, SignsShown shown, const MeasureSliceModel& measure, double x,
                                      double scale) const
{
    return widestOverStaves(measure, shown, &ChordModel::clefChanged, [&](const ChordModel& chord) {
        return ClefEngraver(*this).render(target, *chord.clef, x, *chord.staff, scale);
    });
}

double MultiStaffKeySigEngraver::render(DisplayNode& target, SignsShown shown, const MeasureSliceModel& measure,
                                        double x) const
{
    return widestOverStaves(measure, shown, &ChordModel::keySigChanged, [&](const ChordModel& chord) {
        // A chord borrowed from another measure may carry the flag of a change made there; without
        // the measure test its naturals would be drawn again here.
        const bool changesHere = chord.chordSlice->measureSlice == &measure && chord.keySigChanged;
        return KeySigEngraver(*this).render(target, *chord.keySig, *chord.clef, x, *chord.staff, changesHere);
    });
}

double MultiStaffTimeSigEngraver::render(DisplayNode& target, SignsShown shown, const MeasureSliceModel& measure,
                                         double x) const
{
    return widestOverStaves(measure, shown, &ChordModel::timeSigChanged, [&](const ChordModel& chord) {
        return TimeSigEngraver(*this).render(target, *chord.timeSig, x, *chord.staff);
    });
}

} // namespace velmora::notation
