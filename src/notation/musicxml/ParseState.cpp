/*
 * Converts a part's own staff numbers and offsets to those of the score, and words and gathers the
 * warnings of a read.
 */
#include "notation/musicxml/ParseState.h"

#include <algorithm>

namespace velmora::notation {

int PartParseState::staffIndex(XmlElement staff) const
{
    const int numStaves = static_cast<int>(part->staves.size());
    // In a part of two staves that starts at index 2, `staff` 2 gives 2 + 2 - 1 = 3.
    return part->startStaffIndex + XMLUtil::getBoundedInt(staff, {1, numStaves}, 1) - 1;
}

int MeasureParseState::divisionOf(XmlElement mark) const
{
    const int offset = XMLUtil::getXMLValueInt(mark.childText("offset"), 0);
    // The offset counts the part's divisions and the cursor the score's, hence the factor: at 8,
    // an offset of -1 with factor 2 gives 6.
    return wholeDivisions(cursor.workingDivision() + offset * part->divisionFactor);
}

std::string MeasureParseState::inThisMeasure(std::string_view what) const
{
    return "Measure " + std::string(number) + " of part " + part->id + ": " + std::string(what);
}

void ParseState::warn(std::string message)
{
    if (std::ranges::find(score.warnings, message) == score.warnings.end())
        score.warnings.push_back(std::move(message));
}

} // namespace velmora::notation
