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

    const double x = _sliceState.xCursor.max();
    double widest = 0;
    for (const StaffModel* staff : _score.staves()) {
        if (const ChordModel* chord = _slice.getFirstChordByStaff(*staff);
            chord && announces(*chord, &ChordModel::clefChanged)) {
            const double width =
                ClefEngraver(*this).render(_sliceView, *chord->clef, x, *staff, ClefEngraver::CUE_CLEF_SCALE);
            widest = std::max(widest, width + ELEMENT_SPACING);
        }
    }
    _sliceState.xCursor.setXForAllStaves(x + widest);
}

} // namespace velmora::notation
