#include "notation/musicxml/ParseState.h"

namespace velmora::notation {

int PartParseState::staffIndex(XmlElement staff) const
{
    const int numStaves = static_cast<int>(part->staves.size());
    return part->startStaffIndex + XMLUtil::getBoundedInt(staff, {1, numStaves}, 1) - 1;
}

int MeasureParseState::divisionOf(XmlElement mark) const
{
    const int offset = XMLUtil::getXMLValueInt(mark.childText("offset"), 0);
    return wholeDivisions(cursor.workingDivision() + offset * part->divisionFactor);
}

} // namespace velmora::notation
