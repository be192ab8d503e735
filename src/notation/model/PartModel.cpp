/*
 * Finds a part's instrument by id and counts a group's staves.
 */
#include "notation/model/PartModel.h"

#include <algorithm>

namespace velmora::notation {

InstrumentModel* PartModel::getInstrumentById(std::string_view id) const
{
    // The projection reads through each pointer, so the list must hold no null.
    const auto found = std::ranges::find(instruments, id, &InstrumentModel::id);
    return found == instruments.end() ? nullptr : *found;
}

int PartGroupModel::numStaves() const
{
    int count = 0;
    for (const PartModel* part : parts)
        count += static_cast<int>(part->staves.size());
    return count;
}

} // namespace velmora::notation
