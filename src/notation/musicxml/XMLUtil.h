#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Number.h"
#include "platform/core/Xml.h"

#include <string>

/// Typed reading of values that may be absent.
namespace velmora::notation::XMLUtil {

inline double getXMLValueNumber(XmlValue value, double whenAbsent = NaN)
{
    return value ? toNumber(*value) : whenAbsent;
}

inline int getXMLValueInt(XmlValue value, int whenAbsent = std::numeric_limits<int>::min())
{
    return value ? toInt(*value) : whenAbsent;
}

inline std::string getXMLValueString(XmlValue value, std::string_view whenAbsent = {})
{
    return std::string(value.value_or(whenAbsent));
}

inline bool getXMLValueBool(XmlValue value, bool whenAbsent = false)
{
    return value ? value == "yes" || value == "true" : whenAbsent;
}

/// An absent value leaves the field alone; a text that names no constant empties it.
template <TextEnum E>
void readEnum(std::optional<E>& field, XmlValue value)
{
    if (value)
        field = getByType<E>(*value);
}

/// Tells apart marks of one kind that are open together.
inline std::string_view numberOf(XmlElement mark)
{
    return mark.attribute("number").value_or("1");
}

struct Bounds {
    int min;
    int max;
};

/// The whole number in an element, for values that later work loops over or indexes with. Throws `EngravoParseError`
/// when it lies outside `bounds`.
int getBoundedInt(XmlElement element, Bounds bounds, int whenAbsent = 0);

} // namespace velmora::notation::XMLUtil
