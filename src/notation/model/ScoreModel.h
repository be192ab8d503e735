#pragma once

#include "notation/model/NodeArena.h"
#include "notation/model/SystemModel.h"

#include <memory>

namespace velmora::notation {

/// The root of a score and the owner of all its nodes, which point at each other with plain pointers. Whoever keeps a
/// node keeps a share of the score.
struct ScoreModel : std::enable_shared_from_this<ScoreModel> {
    /// While set, engraving moves the words above the first system into `text` instead of drawing them.
    bool noDescriptionProvided = true;
    ScoreAppearanceModel appearance;
    std::vector<PartGroupModel*> partGroups;
    std::vector<SystemModel*> systems;
    /// The one resolution of time for all parts; positive in a read score.
    int divisionsPerQuarter = 0;
    bool fingeringsAsNoteNames = false;
    bool hideNoteNames = false;
    bool showCourtesyAccidentalsOnNextBar = false;
    bool showCourtesyAccidentalsAcrossOctaves = false;
    /// Paragraphs that describe the piece.
    std::vector<std::string> text;
    /// What the reader mended or left out to read the document, one sentence each, in reading order.
    std::vector<std::string> warnings;

    /// A new node that lives as long as the score.
    template <typename T>
    T* add(T node)
    {
        return _nodes.make<T>(std::move(node));
    }

    template <typename T>
    T* add()
    {
        return _nodes.make<T>();
    }

    // These lists are gathered once, so they are for a finished score.
    const std::vector<PartModel*>& parts() const;
    /// In the order of `parts`, which need not be that of their indices: see `getStaffByIndex`.
    const std::vector<StaffModel*>& staves() const;
    const std::vector<MeasureSliceModel*>& measures() const;
    const std::vector<const SoundModel*>& sounds() const;

    /// The first positive tempo mark, or 0.
    int defaultTempo() const;

    StaffModel* getStaffByIndex(int index) const;
    PartModel* getPartByIndex(int index) const;
    /// The nearest playable chord that starts earlier than `before`, or the last of the score.
    ChordModel* getLastPlayableChordByStaff(const StaffModel& staff, const ChordSliceModel* before = nullptr) const;

private:
    template <typename T>
    using Gathered = std::optional<std::vector<T*>>;

    NodeArena _nodes;
    mutable Gathered<PartModel> _parts;
    mutable Gathered<StaffModel> _staves;
    mutable Gathered<MeasureSliceModel> _measures;
    mutable Gathered<const SoundModel> _sounds;
};

} // namespace velmora::notation
