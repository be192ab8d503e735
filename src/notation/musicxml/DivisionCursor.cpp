/*
 * Tracks the write position as a double: a held duration waits until a commit moves the position,
 * and the reach never falls, not even on a rewind.
 */
#include "notation/musicxml/DivisionCursor.h"

#include "notation/model/EngravoError.h"
#include "notation/musicxml/Limits.h"

#include <algorithm>
#include <utility>

namespace velmora::notation {

namespace {

constexpr double ROUNDING_ERROR = 1e-6;

} // namespace

int wholeDivisions(double divisions)
{
    // The negated comparison also rejects NaN, which a plain greater-than test would let through
    // to the cast.
    if (!(divisions <= Limits::DIVISIONS))
        throw EngravoParseError("A note or measure lasts too many divisions.");
    // A sum of 0.9999999 becomes 1, while 0.99 is still cut to 0.
    return static_cast<int>(std::max(divisions, 0.0) + ROUNDING_ERROR);
}

void DivisionCursor::commitWorkingDivision()
{
    moveBy(std::exchange(_pendingDuration, 0));
}

void DivisionCursor::moveBy(double divisions)
{
    _workingDivision += divisions;
    _reach = std::max(_reach, _workingDivision);
}

bool DivisionCursor::backUp(double divisions)
{
    const bool fits = divisions <= _workingDivision + ROUNDING_ERROR;
    _workingDivision = std::max(0.0, _workingDivision - divisions);
    return fits;
}

void DivisionCursor::rewind()
{
    _workingDivision = 0;
    _pendingDuration = 0;
}

} // namespace velmora::notation
