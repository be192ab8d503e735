#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Base of the engravers that draw single signs for another pass. Each starts at an x in the node it is given and
/// returns the width it used, 0 when it drew nothing.
class SignEngraver : public EngraverBase {
public:
    explicit SignEngraver(const EngraverBase& pass) : EngraverBase(pass) {}
};

class ClefEngraver : public SignEngraver {
public:
    /// The size of a clef that announces a change.
    static constexpr double CUE_CLEF_SCALE = 0.75;

    using SignEngraver::SignEngraver;
    double render(DisplayNode& target, const ClefModel& clef, double x, const StaffModel& staff, double scale) const;
};

class KeySigEngraver : public SignEngraver {
public:
    using SignEngraver::SignEngraver;
    /// Naturals cancel the previous key only where `isChange`. The width includes a small gap after the last sign.
    double render(DisplayNode& target, const KeyModel& key, const ClefModel& clef, double x, const StaffModel& staff,
                  bool isChange) const;

    /// The staff position of the n-th sharp (1 to 7) or flat (-1 to -7).
    static double getLine(int signedIndex, const ClefModel& clef);
};

class TimeSigEngraver : public SignEngraver {
public:
    using SignEngraver::SignEngraver;
    double render(DisplayNode& target, const TimeModel& time, double x, const StaffModel& staff) const;

private:
    std::shared_ptr<DisplayNode> makeNumber(int number) const;
};

} // namespace velmora::notation
