#pragma once

#include "notation/render/engravers/signs/SignEngravers.h"

namespace velmora::notation {

/// Which staves show the sign with which a measure opens.
enum class SignsShown {
    /// Every staff, as a system opens.
    ALL,
    /// Where the sign is new as a system opens.
    OPENING,
    /// Where the sign changes.
    CHANGED,
};

/// The chord whose clef, key and time hold on a staff as a measure opens: its first chord there, or for a staff that
/// is silent in the measure, the nearest one before it, else the first one after.
const ChordModel* chordInForce(const MeasureSliceModel& measure, const StaffModel& staff);

/// Whether the chord brings a new clef, key or time. The first chord of a staff brings nothing new, even when its staff
/// enters late: the staff has shown those signs since the score opened.
bool announces(const ChordModel& chord, bool ChordModel::*change);

/// Whether any staff of the measure opens with such a change.
bool opensWithChange(const MeasureSliceModel& measure, bool ChordModel::*change);

// Each draws the sign with which a measure opens on the staves that show it, and returns the widest.

class MultiStaffClefEngraver : public SignEngraver {
public:
    using SignEngraver::SignEngraver;
    double render(DisplayNode& target, SignsShown shown, const MeasureSliceModel& measure, double x,
                  double scale = 1) const;
};

class MultiStaffKeySigEngraver : public SignEngraver {
public:
    using SignEngraver::SignEngraver;
    double render(DisplayNode& target, SignsShown shown, const MeasureSliceModel& measure, double x) const;
};

class MultiStaffTimeSigEngraver : public SignEngraver {
public:
    using SignEngraver::SignEngraver;
    double render(DisplayNode& target, SignsShown shown, const MeasureSliceModel& measure, double x) const;
};

} // namespace velmora::notation
