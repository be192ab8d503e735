#pragma once

#include "notation/model/ChordSliceModel.h"

#include <QVarLengthArray>

namespace velmora::notation {

class EngravoLocator;

/// How far each staff of a chord slice is filled. It only ever moves right.
class XCursor {
public:
    explicit XCursor(qsizetype numStaves) : _xByStaff(numStaves) { std::ranges::fill(_xByStaff, 0); }

    double max() const { return _max; }
    double getXForAllStaves() const { return _max; }
    /// NaN for a staff of another score.
    double getXByStaff(const StaffModel& staff) const;
    /// These two throw on a move to the left.
    void setXByStaff(const StaffModel& staff, double x);
    void setXForAllStaves(double x);

private:
    QVarLengthArray<double, 4> _xByStaff;
    double _max = 0;
};

/// The positions of one staff that are taken in a chord slice.
class StaffSpaceUsage {
public:
    StaffSpaceUsage(double top, double bottom) : topExtremity(top), bottomExtremity(bottom) {}

    double topExtremity;
    double bottomExtremity;
    double rightExtremity = NaN;

    void setLineUsed(double line);
    bool isLineUsed(double line) const { return _usedSpaces.contains(line); }
    /// The first free one of the four spaces, from `line` on; NaN when there is none.
    double getNearestVacantLineSpace(double line, bool upward) const;

private:
    QVarLengthArray<double, 4> _usedSpaces;
};

/// How far the syllables sung on a chord slice reach to either side of its anchor, in pixels, and the gap the next
/// slice's syllables should keep after them: room for a hyphen where a word goes on.
struct LyricReach {
    double left = 0;
    double right = 0;
    double gapAfter = 0;
};

/// What the line breaker and the layout ask of a drawn slice, measured once. A long score's slices have left the
/// processor's cache by the time its lines are broken and laid out, so this is taken while the slice is still there.
struct SliceRoom {
    /// Pixels: the width of the slice's view as it stands before the layout.
    double width = 0;
    LyricReach lyrics;
    /// Divisions: the length by which the slice is spaced.
    int spacedLength = 0;
};

/// What the passes over one chord slice leave for each other, in the coordinates of its view.
class ChordSliceState {
public:
    ChordSliceState(const ChordSliceModel& slice, EngravoLocator& locator);

    XCursor xCursor;
    /// The left edge of the main column of noteheads, which the layout puts on the slice's place in time.
    double xAnchor = 0;
    /// None until the layout or the slice's last drawing before it asks.
    std::optional<SliceRoom> room;

    /// The anchor in the system view.
    double getXRelativeToSystem() const;
    StaffSpaceUsage& getStaffUsage(const StaffModel& staff) { return _usageByStaff[staff.index].value(); }
    /// Throws `EngravoRenderError` for a staff that has one, as every staff of the score does from the start.
    void setStaffUsage(StaffSpaceUsage usage, const StaffModel& staff);

private:
    const ChordSliceModel& _slice;
    const EngravoLocator& _locator;
    QVarLengthArray<std::optional<StaffSpaceUsage>, 2> _usageByStaff;
};

} // namespace velmora::notation
