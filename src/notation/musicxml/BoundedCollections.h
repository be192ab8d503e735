#pragma once

#include "notation/model/EngravoError.h"
#include "notation/model/SystemModel.h"
#include "notation/musicxml/Limits.h"

#include <map>
#include <tuple>

namespace velmora::notation {

/// Marks of one kind that have started and wait for their stop, one under each id.
template <typename Item>
class BoundedCollection {
public:
    void add(Item* item, const std::string& id)
    {
        if (!_items.emplace(id, item).second)
            throw std::runtime_error("Collection already contains object with sequenceId " + id);
        if (_items.size() > Limits::OPEN_MARKS_OF_A_KIND)
            throw EngravoParseError("Too many marks are started and not stopped.");
    }

    Item* get(const std::string& id) const
    {
        const auto found = _items.find(id);
        return found == _items.end() ? nullptr : found->second;
    }

    Item* take(const std::string& id)
    {
        const auto entry = _items.extract(id);
        return entry ? entry.mapped() : nullptr;
    }

    std::vector<Item*> getAll() const
    {
        std::vector<Item*> all;
        for (const auto& [id, item] : _items)
            all.push_back(item);
        return all;
    }

private:
    std::map<std::string, Item*> _items;
};

/// A tie or grace slur that waits for its stop, if `tie` is set.
struct OpenTie {
    TieModel* tie = nullptr;
    const ChordModel* lastStartedOn = nullptr;
    const SystemModel* lastListedIn = nullptr;
};

struct OpenBeam {
    BeamModel* beam = nullptr;
    /// The group that this beam began, which only chords of that measure can join.
    BeamGroupModel* group = nullptr;
    const MeasureSliceModel* measure = nullptr;
};

/// Every mark that is open at the current point of a read.
struct BoundedCollections {
    /// Octave, step, voice and staff; the staff implies the part.
    using TieId = std::tuple<int, std::optional<PitchStepType>, std::uint32_t, int>;
    /// Level, part and voice.
    using BeamId = std::tuple<int, int, std::uint32_t>;

    static std::string generateId(std::string_view first, const auto&... others)
    {
        std::string id(first);
        (id.append("~~h4x0r3d~~").append(others), ...);
        return id;
    }

    BoundedCollection<WedgeModel> wedges;
    BoundedCollection<HammerPullModel> hammerPulls;
    BoundedCollection<LyricWordModel> lyricWords;
    BoundedCollection<LyricModel> lyricExtensions;
    /// A stack, because grace notes are beamed inside the beam of their main notes.
    std::map<BeamId, std::vector<OpenBeam>> beams;
    std::map<TieId, OpenTie> ties;
    OpenTie graceSlur;
    /// The next slur stop belongs to `graceSlur`.
    bool parsingGraceNote = false;
};

} // namespace velmora::notation
