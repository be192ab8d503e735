/*
 * Flattens the tree of the score into lists and answers lookups over them. Parts are gathered from
 * the part groups, staves from the parts, measures from the systems and sounds from the measures.
 * Each list is built when first asked for and then kept, so a node attached later would be missing
 * from it.
 */
#include "notation/model/ScoreModel.h"

#include <algorithm>

namespace velmora::notation {

namespace {

template <typename Owner, typename T>
const std::vector<T*>& gatherOnce(std::optional<std::vector<T*>>& all, const std::vector<Owner*>& owners,
                                  std::vector<T*> Owner::*list)
{
    // Set even when no owner has anything to give, so an empty result is kept as well.
    if (!all) {
        all.emplace();
        for (const Owner* owner : owners)
            std::ranges::copy(owner->*list, std::back_inserter(*all));
    }
    return *all;
}

template <typename T>
T* findByIndex(const std::vector<T*>& nodes, int index)
{
    // Compares the node's own `index`, not its place in the list; null when none matches.
    const auto found = std::ranges::find(nodes, index, &T::index);
    return found == nodes.end() ? nullptr : *found;
}

} // namespace

const std::vector<PartModel*>& ScoreModel::parts() const
{
    return gatherOnce(_parts, partGroups, &PartGroupModel::parts);
}

const std::vector<StaffModel*>& ScoreModel::staves() const
{
    return gatherOnce(_staves, parts(), &PartModel::staves);
}

const std::vector<MeasureSliceModel*>& ScoreModel::measures() const
{
    return gatherOnce(_measures, systems, &SystemModel::measureSlices);
}

const std::vector<const SoundModel*>& ScoreModel::sounds() const
{
    if (!_sounds) {
        _sounds.emplace();
        for (const MeasureSliceModel* measure : measures())
            for (const SoundModel& sound : measure->sounds)
                _sounds->push_back(&sound);
    }
    return *_sounds;
}

int ScoreModel::defaultTempo() const
{
    for (const SoundModel* sound : sounds())
        if (sound->tempo > 0)
            return sound->tempo;
    return 0;
}

StaffModel* ScoreModel::getStaffByIndex(int index) const
{
    return findByIndex(staves(), index);
}

PartModel* ScoreModel::getPartByIndex(int index) const
{
    return findByIndex(parts(), index);
}

ChordModel* ScoreModel::getLastPlayableChordByStaff(const StaffModel& staff, const ChordSliceModel* before) const
{
    // One past the system of `before`, because the loop steps back before it looks: with `before`
    // in system 2, systems 2, 1 and 0 are tried. This needs `index` to be the system's place in
    // `systems`.
    auto next = before ? systems.begin() + before->measureSlice->system->index + 1 : systems.end();
    while (next != systems.begin())
        if (ChordModel* chord = (*--next)->getLastPlayableChordByStaff(staff, before))
            return chord;
    return nullptr;
}

} // namespace velmora::notation
