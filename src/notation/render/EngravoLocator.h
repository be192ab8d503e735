#pragma once

#include "notation/render/NodeTable.h"
#include "notation/render/Views.h"
#include "notation/render/state/ChordSliceState.h"
#include "notation/render/state/ChordState.h"
#include "notation/render/state/MeasureSliceState.h"
#include "notation/render/state/SystemState.h"
#include "platform/core/SlicedRelease.h"

#include <memory>
#include <vector>

namespace velmora::notation {

/// Finds what a render made for each part of a score. A state is made on first request; a view is null until it has
/// been drawn. The entries of a score last until the render of another score completes; they are then let go of in
/// slices between frames, as a long score has hundreds of thousands.
class EngravoLocator {
public:
    EngravoLocator();
    ~EngravoLocator();
    EngravoLocator(const EngravoLocator&) = delete;
    EngravoLocator& operator=(const EngravoLocator&) = delete;

    /// Whether the passes note every symbol they draw in its system's state, for checking a layout. Off by default.
    bool recordsSymbols() const { return _recordsSymbols; }
    void setRecordsSymbols(bool records) { _recordsSymbols = records; }

    SystemState& getStateBySystem(const SystemModel& system);
    /// For a line broken off the system whose state is `brokenFrom`, which it keeps the staves of.
    SystemState& getStateBySystem(const SystemModel& line, const SystemState& brokenFrom);
    MeasureSliceState& getStateByMeasureSlice(const MeasureSliceModel& measure);
    ChordSliceState& getStateByChordSlice(const ChordSliceModel& slice);
    ChordState& getStateByChord(const ChordModel& chord);
    NoteState& getStateByNote(const NoteModel& note);

    std::shared_ptr<ScoreView> getViewByScore(const ScoreModel& score) const;
    std::shared_ptr<SystemView> getViewBySystem(const SystemModel& system) const;
    std::shared_ptr<ChordSliceView> getViewByChordSlice(const ChordSliceModel& slice) const;
    /// Whole rests, hidden notes and notes whose pass failed have none.
    std::shared_ptr<NoteView> getViewByNote(const NoteModel& note) const;
    std::shared_ptr<DisplayNode> getViewByFingering(const FingeringModel& fingering) const;
    /// The same as the shared views above, for a pass that only looks at them.
    ChordSliceView* findViewByChordSlice(const ChordSliceModel& slice) const;
    NoteView* findViewByNote(const NoteModel& note) const;

    void setViewByScore(std::shared_ptr<ScoreView> view, const ScoreModel& score);
    void setViewBySystem(std::shared_ptr<SystemView> view, const SystemModel& system);
    void setViewByChordSlice(std::shared_ptr<ChordSliceView> view, const ChordSliceModel& slice);
    void setViewByNote(std::shared_ptr<NoteView> view, const NoteModel& note);
    /// A fingering does not know its score, so its chord has to tell.
    void setViewByFingering(std::shared_ptr<DisplayNode> view, const FingeringModel& fingering,
                            const ChordModel& chord);

    /// The states of the other scores must not be used after this; their views last where they are shared.
    void forgetAllBut(const ScoreModel& score);

private:
    struct Entries;

    Entries& entriesOf(const ScoreModel& score);
    template <typename View, typename Model>
    const std::shared_ptr<View>* findView(NodeTable<Model, std::shared_ptr<View>> Entries::*views,
                                          const Model& model) const;
    template <typename View, typename Model>
    std::shared_ptr<View> shareView(NodeTable<Model, std::shared_ptr<View>> Entries::*views, const Model& model) const;

    std::vector<std::unique_ptr<Entries>> _scores;
    bool _recordsSymbols = false;
    /// Of the scores forgotten.
    SlicedRelease _released;
};

} // namespace velmora::notation
