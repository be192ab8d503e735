#pragma once

namespace velmora::notation::MeterUtil {

/// Any meter of six beats or more counts as compound, so 7/4 does.
constexpr bool getIsCompound(unsigned beats, unsigned beatType)
{
    return (beats % 3 == 0 && beatType % 8 == 0) || beats >= 6;
}

} // namespace velmora::notation::MeterUtil
