/*
 * Inserts clef and key changes between the slices of a measure, clefs first and keys after them.
 * Both columns start at one x for all staves, and the cursor is then moved past the widest signs.
 */
#include "notation/render/engravers/signs/ChordSliceMetaEngraver.h"

#include "notation/render/engravers/signs/MultiStaffEngravers.h"

namespace velmora::notation {

namespace {

constexpr double ELEMENT_SPACING = 4;

} // namespace

void ChordSliceMetaEngraver::render()
{
    // A change on the first slice has been drawn before the barline.
    if (&_slice == _slice.measureSlice->chordSlices.front())
        return;

    // Starting from the farthest cursor keeps the signs clear of what any staff already holds.
    const double x = _sliceState.xCursor.max();
    const double clefs = drawChanges(x, &ChordModel::clefChanged, [this](const ChordModel& chord, double at) {
        return ClefEngraver(*this).render(_sliceView, *chord.clef, at, *chord.staff, ClefEngraver::CUE_CLEF_SCALE);
    });
    // The keys of all staves stand in one column after the clefs.
    const double keys = drawChanges(x + clefs, &ChordModel::keySigChanged, [this](const ChordModel& chord, double at) {
        return KeySigEngraver(*this).render(_sliceView, *chord.keySig, *chord.clef, at, *chord.staff, true);
    });
    // Staves without a change move too, which keeps the slice aligned.
    _sliceState.xCursor.setXForAllStaves(x + clefs + keys);
}

double ChordSliceMetaEngraver::drawChanges(double x, bool ChordModel::*change,
                                           const std::function<double(const ChordModel&, double)>& draw)
{
    // Stays 0 when no staff has the change, so an absent column takes no gap either. Widths of 14
    // and 10 give 18.
    double widest = 0;
    for (const StaffModel* staff : _score.staves())
        if (const ChordModel* chord = _slice.getFirstChordByStaff(*staff); chord && announces(*chord, change))
            widest = std::max(widest, draw(*chord, x) + ELEMENT_SPACING);
    return widest;
}

} // namespace velmora::notation
