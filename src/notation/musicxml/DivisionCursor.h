#pragma once

namespace velmora::notation {

/// Cuts an exact position or length, though thirds that add up to a whole reach it. Throws when it is too large.
int wholeDivisions(double divisions);

/// The write position within one part's measure, in score divisions. It keeps fractions, so it never drifts when the
/// part counts more finely than the score.
class DivisionCursor {
public:
    double workingDivision() const { return _workingDivision; }
    /// The farthest it has been.
    double reach() const { return _reach; }

    /// Stays on a chord, for its further notes, until the next commit.
    void holdFor(double duration) { _pendingDuration = duration; }
    void commitWorkingDivision();
    void moveBy(double divisions);
    /// Stops at the start of the measure; false when it had to.
    bool backUp(double divisions);
    void rewind();

private:
    double _workingDivision = 0;
    double _pendingDuration = 0;
    double _reach = 0;
};

} // namespace velmora::notation
