#pragma once

#include "notation/render/engravers/signs/SignEngravers.h"

namespace velmora::notation {

// Each draws the sign with which a measure opens on every staff, or only where it changes, and returns the widest.

class MultiStaffClefEngraver : public SignEngraver {
public:
    using SignEngraver::SignEngraver;
    double render(DisplayNode& target, bool changedOnly, const MeasureSliceModel& measure, double x,
                  double scale = 1) const;
};

class MultiStaffKeySigEngraver : public SignEngraver {
public:
    using SignEngraver::SignEngraver;
    double render(DisplayNode& target, bool changedOnly, const MeasureSliceModel& measure, double x) const;
};

class MultiStaffTimeSigEngraver : public SignEngraver {
public:
    using SignEngraver::SignEngraver;
    double render(DisplayNode& target, bool changedOnly, const MeasureSliceModel& measure, double x) const;
};

} // namespace velmora::notation
