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
    if (!(divisions <= Limits::DIVISIONS))
        throw EngravoParseError("A note or measure lasts too many divisions.");
    return static_cast<int>(std::max(divisions, 0.0) + ROUNDING_ERROR);
}

void DivisionCursor::commitWorkingDivision()
{
    moveBy(std::exchange(_pendingDuration, 0));
}

void DivisionCursor::moveBy(double divisions)
{
    _workingDivision += divisions;
    if (_workingDivision < -ROUNDING_ERROR)
        throw EngravoParseError("The notation cannot be backed up that many divisions.");
    _reach = std::max(_reach, _workingDivision);
}

void DivisionCursor::rewind()
{
    _workingDivision = 0;
    _pendingDuration = 0;
}

} // namespace velmora::notation
