#include "notation/render/EngravoLocator.h"

#include <memory_resource>
#include <unordered_map>

namespace velmora::notation {

namespace {

const ScoreModel& scoreOf(const ChordSliceModel& slice)
{
    return *slice.measureSlice->system->score;
}

} // namespace

/// All that is known of one score, which is kept alive so that no address is taken for another's.
struct EngravoLocator::Entries {
    template <typename Model, typename Value>
    using Map = std::pmr::unordered_map<const Model*, Value>;

    const ScoreModel* score;
    std::shared_ptr<const ScoreModel> share = score->weak_from_this().lock();
    std::pmr::monotonic_buffer_resource memory;

    Map<SystemModel, SystemState> stateBySystem{&memory};
    Map<MeasureSliceModel, MeasureSliceState> stateByMeasureSlice{&memory};
    Map<ChordSliceModel, ChordSliceState> stateByChordSlice{&memory};
    Map<ChordModel, ChordState> stateByChord{&memory};
    Map<NoteModel, NoteState> stateByNote{&memory};

    Map<ScoreModel, std::shared_ptr<ScoreView>> viewByScore{&memory};
    Map<SystemModel, std::shared_ptr<SystemView>> viewBySystem{&memory};
    Map<ChordSliceModel, std::shared_ptr<ChordSliceView>> viewByChordSlice{&memory};
    Map<NoteModel, std::shared_ptr<NoteView>> viewByNote{&memory};
    Map<FingeringModel, std::shared_ptr<DisplayNode>> viewByFingering{&memory};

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

template <typename Views, typename Model>
typename Views::mapped_type EngravoLocator::findView(Views Entries::*views, const Model& model) const
{
    for (const auto& entries : _scores) {
        const Views& known = (*entries).*views;
        if (const auto found = known.find(&model); found != known.end())
            return found->second;
    }
    return nullptr;
}

SystemState& EngravoLocator::getStateBySystem(const SystemModel& system)
{
    return entriesOf(*system.score).stateBySystem.try_emplace(&system, system).first->second;
}

MeasureSliceState& EngravoLocator::getStateByMeasureSlice(const MeasureSliceModel& measure)
{
    return entriesOf(*measure.system->score).stateByMeasureSlice.try_emplace(&measure, measure, *this).first->second;
}

ChordSliceState& EngravoLocator::getStateByChordSlice(const ChordSliceModel& slice)
{
    return entriesOf(scoreOf(slice)).stateByChordSlice.try_emplace(&slice, slice, *this).first->second;
}

ChordState& EngravoLocator::getStateByChord(const ChordModel& chord)
{
    return entriesOf(scoreOf(*chord.chordSlice)).stateByChord.try_emplace(&chord, chord).first->second;
}

NoteState& EngravoLocator::getStateByNote(const NoteModel& note)
{
    return entriesOf(scoreOf(*note.chord->chordSlice)).stateByNote[&note];
}

std::shared_ptr<ScoreView> EngravoLocator::getViewByScore(const ScoreModel& score) const
{
    return findView(&Entries::viewByScore, score);
}

std::shared_ptr<SystemView> EngravoLocator::getViewBySystem(const SystemModel& system) const
{
    return findView(&Entries::viewBySystem, system);
}

std::shared_ptr<ChordSliceView> EngravoLocator::getViewByChordSlice(const ChordSliceModel& slice) const
{
    return findView(&Entries::viewByChordSlice, slice);
}

std::shared_ptr<NoteView> EngravoLocator::getViewByNote(const NoteModel& note) const
{
    return findView(&Entries::viewByNote, note);
}

std::shared_ptr<DisplayNode> EngravoLocator::getViewByFingering(const FingeringModel& fingering) const
{
    return findView(&Entries::viewByFingering, fingering);
}

void EngravoLocator::setViewByScore(std::shared_ptr<ScoreView> view, const ScoreModel& score)
{
    entriesOf(score).viewByScore[&score] = std::move(view);
}

void EngravoLocator::setViewBySystem(std::shared_ptr<SystemView> view, const SystemModel& system)
{
    entriesOf(*system.score).viewBySystem[&system] = std::move(view);
}

void EngravoLocator::setViewByChordSlice(std::shared_ptr<ChordSliceView> view, const ChordSliceModel& slice)
{
    entriesOf(scoreOf(slice)).viewByChordSlice[&slice] = std::move(view);
}

void EngravoLocator::setViewByNote(std::shared_ptr<NoteView> view, const NoteModel& note)
{
    entriesOf(scoreOf(*note.chord->chordSlice)).viewByNote[&note] = std::move(view);
}

void EngravoLocator::setViewByFingering(std::shared_ptr<DisplayNode> view, const FingeringModel& fingering,
                                        const ChordModel& chord)
{
    entriesOf(scoreOf(*chord.chordSlice)).viewByFingering[&fingering] = std::move(view);
}

void EngravoLocator::forgetAllBut(const ScoreModel& score)
{
    std::erase_if(_scores, [&](const auto& entries) { return entries->score != &score; });
}

} // namespace velmora::notation
