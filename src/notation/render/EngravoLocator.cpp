#include "notation/render/EngravoLocator.h"

#include <ranges>

namespace velmora::notation {

/// All that is known of one score, which is kept alive so that no address is taken for another's.
struct EngravoLocator::Entries {
    const ScoreModel* score;
    std::shared_ptr<const ScoreModel> share = score->weak_from_this().lock();

    NodeTable<SystemModel, SystemState> stateBySystem;
    NodeTable<MeasureSliceModel, MeasureSliceState> stateByMeasureSlice;
    NodeTable<ChordSliceModel, ChordSliceState> stateByChordSlice;
    NodeTable<ChordModel, ChordState> stateByChord;
    NodeTable<NoteModel, NoteState> stateByNote;

    NodeTable<ScoreModel, std::shared_ptr<ScoreView>> viewByScore;
    NodeTable<SystemModel, std::shared_ptr<SystemView>> viewBySystem;
    NodeTable<ChordSliceModel, std::shared_ptr<ChordSliceView>> viewByChordSlice;
    NodeTable<NoteModel, std::shared_ptr<NoteView>> viewByNote;
    NodeTable<FingeringModel, std::shared_ptr<DisplayNode>> viewByFingering;

    explicit Entries(const ScoreModel& score) : score(&score) {}
};

EngravoLocator::EngravoLocator() = default;

EngravoLocator::~EngravoLocator() = default;

EngravoLocator::Entries& EngravoLocator::entriesOf(const ScoreModel& score)
{
    for (const auto& entries : _scores)
        if (entries->score == &score)
            return *entries;
    return *_scores.emplace_back(std::make_unique<Entries>(score));
}

template <typename View, typename Model>
const std::shared_ptr<View>* EngravoLocator::findView(NodeTable<Model, std::shared_ptr<View>> Entries::*views,
                                                      const Model& model) const
{
    // The score being rendered is the last and the one asked about most; the tables of an older one are cold.
    for (const auto& entries : std::views::reverse(_scores))
        if (const auto* view = ((*entries).*views).find(model))
            return view;
    return nullptr;
}

template <typename View, typename Model>
std::shared_ptr<View> EngravoLocator::shareView(NodeTable<Model, std::shared_ptr<View>> Entries::*views,
                                                const Model& model) const
{
    const auto* view = findView(views, model);
    return view ? *view : nullptr;
}

SystemState& EngravoLocator::getStateBySystem(const SystemModel& system)
{
    return entriesOf(*system.score).stateBySystem.obtain(system, system);
}

SystemState& EngravoLocator::getStateBySystem(const SystemModel& line, const SystemState& brokenFrom)
{
    return entriesOf(*line.score).stateBySystem.obtain(line, SystemState::lineOf(brokenFrom));
}

MeasureSliceState& EngravoLocator::getStateByMeasureSlice(const MeasureSliceModel& measure)
{
    return entriesOf(*measure.system->score).stateByMeasureSlice.obtain(measure, measure, *this);
}

ChordSliceState& EngravoLocator::getStateByChordSlice(const ChordSliceModel& slice)
{
    return entriesOf(slice.score()).stateByChordSlice.obtain(slice, slice, *this);
}

ChordState& EngravoLocator::getStateByChord(const ChordModel& chord)
{
    return entriesOf(chord.chordSlice->score()).stateByChord.obtain(chord, chord);
}

NoteState& EngravoLocator::getStateByNote(const NoteModel& note)
{
    return entriesOf(note.chord->chordSlice->score()).stateByNote.obtain(note);
}

std::shared_ptr<ScoreView> EngravoLocator::getViewByScore(const ScoreModel& score) const
{
    return shareView(&Entries::viewByScore, score);
}

std::shared_ptr<SystemView> EngravoLocator::getViewBySystem(const SystemModel& system) const
{
    return shareView(&Entries::viewBySystem, system);
}

std::shared_ptr<ChordSliceView> EngravoLocator::getViewByChordSlice(const ChordSliceModel& slice) const
{
    return shareView(&Entries::viewByChordSlice, slice);
}

std::shared_ptr<NoteView> EngravoLocator::getViewByNote(const NoteModel& note) const
{
    return shareView(&Entries::viewByNote, note);
}

std::shared_ptr<DisplayNode> EngravoLocator::getViewByFingering(const FingeringModel& fingering) const
{
    return shareView(&Entries::viewByFingering, fingering);
}

ChordSliceView* EngravoLocator::findViewByChordSlice(const ChordSliceModel& slice) const
{
    const auto* view = findView(&Entries::viewByChordSlice, slice);
    return view ? view->get() : nullptr;
}

NoteView* EngravoLocator::findViewByNote(const NoteModel& note) const
{
    const auto* view = findView(&Entries::viewByNote, note);
    return view ? view->get() : nullptr;
}

void EngravoLocator::setViewByScore(std::shared_ptr<ScoreView> view, const ScoreModel& score)
{
    entriesOf(score).viewByScore.obtain(score) = std::move(view);
}

void EngravoLocator::setViewBySystem(std::shared_ptr<SystemView> view, const SystemModel& system)
{
    entriesOf(*system.score).viewBySystem.obtain(system) = std::move(view);
}

void EngravoLocator::setViewByChordSlice(std::shared_ptr<ChordSliceView> view, const ChordSliceModel& slice)
{
    entriesOf(slice.score()).viewByChordSlice.obtain(slice) = std::move(view);
}

void EngravoLocator::setViewByNote(std::shared_ptr<NoteView> view, const NoteModel& note)
{
    entriesOf(note.chord->chordSlice->score()).viewByNote.obtain(note) = std::move(view);
}

void EngravoLocator::setViewByFingering(std::shared_ptr<DisplayNode> view, const FingeringModel& fingering,
                                        const ChordModel& chord)
{
    entriesOf(chord.chordSlice->score()).viewByFingering.obtain(fingering) = std::move(view);
}

void EngravoLocator::forgetAllBut(const ScoreModel& score)
{
    std::erase_if(_scores, [&](const auto& entries) { return entries->score != &score; });
}

} // namespace velmora::notation
