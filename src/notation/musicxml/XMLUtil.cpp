/*
 * Reads whole numbers from elements and rejects those out of range.
 */
#include "notation/musicxml/XMLUtil.h"

#include "notation/model/EngravoError.h"

#include <cmath>

namespace velmora::notation::XMLUtil {

int getBoundedInt(XmlElement element, Bounds bounds, int whenAbsent)
{
    if (!element)
        return whenAbsent;
    const double number = toNumber(element.text());
    // NaN counts as 0 but must still lie within the bounds. Fractions are cut off: 3.9 gives 3.
    const double whole = std::isnan(number) ? 0 : std::trunc(number);
    // Checked before the cast, which is undefined for a double that does not fit an int.
    if (whole < bounds.min || whole > bounds.max)
        throw EngravoParseError("The " + std::string(element.name()) + " value \"" + std::string(element.text()) +
                                "\" is outside the range " + std::to_string(bounds.min) + " to " +
                                std::to_string(bounds.max) + ".");
    return static_cast<int>(whole);
}

} // namespace velmora::notation::XMLUtil
