#pragma once

#include "notation/model/ScoreModel.h"
#include "platform/display/DisplayNode.h"

namespace velmora::notation {

/// The display node of one part of a score. It keeps the whole score alive, so it may outlast its render.
template <typename Model>
class ModelView : public DisplayNode {
public:
    ModelView(Model& model, ScoreModel& score) : _model(score.shared_from_this(), &model) {}

    Model& model() const { return *_model; }

private:
    std::shared_ptr<Model> _model;
};

class ScoreView final : public ModelView<ScoreModel> {
public:
    explicit ScoreView(ScoreModel& score) : ModelView(score, score) {}
};

/// x 0 is the system's left edge and y 0 the top line of its first staff; marks may reach above that.
class SystemView final : public ModelView<SystemModel> {
public:
    explicit SystemView(SystemModel& system) : ModelView(system, *system.score) {}

    /// The y of the lowest staff line.
    double bottomStaffBottom = NaN;
};

/// Stands at y 0 in its system view, and at x 0 until the system is laid out.
class ChordSliceView final : public ModelView<ChordSliceModel> {
public:
    explicit ChordSliceView(ChordSliceModel& slice) : ModelView(slice, slice.score()) {}
};

/// A notehead or rest, with its origin in the middle. It is the target of any press on it.
class NoteView final : public ModelView<NoteModel> {
public:
    explicit NoteView(NoteModel& note) : ModelView(note, note.chord->chordSlice->score())
    {
        setPointerMode(PointerMode::WHOLE);
    }
};

} // namespace velmora::notation
