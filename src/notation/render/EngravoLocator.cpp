/*
 * Keeps the states and views of each score in one `Entries`, found by the address of the score,
 * and takes it apart in small steps once the score is forgotten. State getters and view setters
 * climb from a model to its score and make the `Entries` if there is none; view getters make
 * nothing and search the scores from newest to oldest. `forgetAllBut` hands the other `Entries` to
 * `_released`, with `letGoOfSome` as the step to run.
 */
#include "notation/render/EngravoLocator.h"

#include "platform/core/Background.h"

#include <ranges>
#include <tuple>

namespace velmora::notation {

/// All that is known of one score, which is kept alive so that no address is taken for another's.
struct EngravoLocator::Entries {
    const ScoreModel* score;
    // Null when no `std::shared_ptr` owns the score, which must then be kept alive from outside.
    // It reads `score`, so it has to be declared after it, and before the tables, so that it is
    // destroyed after them.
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

    /// Lets go of a few more values, and tells whether any are left. The views go first, so that each system's
    /// drawing goes with its own view; the score itself goes last.
    bool letGoOfSome()
    {
        constexpr std::size_t VALUES = 16;
        // The first operand that returns true ends the call; the next call starts from the front
        // again and passes what is already empty. `letGoOfScore` returns false, which ends the
        // whole work.
        return emptyScoreView(VALUES) || viewByNote.destroySome(VALUES) || viewByChordSlice.destroySome(VALUES) ||
               viewByFingering.destroySome(VALUES) || viewBySystem.destroySome(VALUES) ||
               viewByScore.destroySome(VALUES) || stateByNote.destroySome(VALUES) || stateByChord.destroySome(VALUES) ||
               stateByChordSlice.destroySome(VALUES) || stateByMeasureSlice.destroySome(VALUES) ||
               stateBySystem.destroySome(VALUES) || letGoOfScore();
    }

private:
    /// A score view still holds the systems that nobody took from it, and would let go of all of them at once. They
    /// are taken from it first, while the table of views still stands.
    bool emptyScoreView(std::size_t count)
    {
        // The view is looked up on the first call only. Once `_emptiedView` is reset, later calls
        // go straight on to the tables.
        if (!std::exchange(_scoreViewFound, true))
            if (const auto* view = viewByScore.find(*score))
                _emptiedView = *view;
        if (!_emptiedView)
            return false;
        // With 40 systems and a count of 16, the first two calls leave 24 and 8 and return true.
        // The third removes the last 8 and returns false, so `letGoOfSome` goes on to the note
        // views in that same call.
        for (; count > 0 && !_emptiedView->children().empty(); --count)
            _emptiedView->children().back()->removeFromParent();
        if (!_emptiedView->children().empty())
            return true;
        _emptiedView.reset();
        return false;
    }

    /// A score is plain data, so when nothing else shares it, it is let go off the UI thread.
    bool letGoOfScore()
    {
        // A count of 1 means that only `share` is left, and it moves into the task. With other
        // owners, the reset below just drops this share; with a null one, neither step does
        // anything.
        if (share.use_count() == 1)
            std::ignore = inBackground([score = std::move(share)]() mutable { score.reset(); });
        share.reset();
        return false;
    }

    bool _scoreViewFound = false;
    std::shared_ptr<ScoreView> _emptiedView;
};

EngravoLocator::EngravoLocator() = default;

// Needs the complete `Entries`, which only this file has.
EngravoLocator::~EngravoLocator() = default;

// Scores are told apart by address, not content. Each `Entries` is held by pointer, so a reference
// to it stays good when `_scores` grows.
EngravoLocator::Entries& EngravoLocator::entriesOf(const ScoreModel& score)
{
    for (const auto& entries : _scores)
        if (entries->score == &score)
            return *entries;
    return *_scores.emplace_back(std::make_unique<Entries>(score));
}

// `views` picks the table, so one search serves every kind of view. The result points into that
// table and is null if no score has an entry for the model.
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

// Shares its table with the overload above, and the first request makes the state. A broken line
// therefore has to be asked for here before it is asked for there, or it misses the staves of
// `brokenFrom`.
SystemState& EngravoLocator::getStateBySystem(const SystemModel& line, const SystemState& brokenFrom)
{
    return entriesOf(*line.score).stateBySystem.obtain(line, SystemState::lineOf(brokenFrom));
}

// The measure must already be linked to its system, and the system to its score, as both pointers
// are followed unchecked.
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

// Leaves the reference count alone, so the pointer is good only while something else, such as the
// table, holds the view.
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

// Lookups no longer find the forgotten scores once this returns, even though their values are
// destroyed later. Asking for a state of such a score would start a new, empty `Entries`.
void EngravoLocator::forgetAllBut(const ScoreModel& score)
{
    for (auto& entries : _scores)
        if (entries->score != &score)
            _released.add([entries = std::shared_ptr<Entries>(std::move(entries))] { return entries->letGoOfSome(); });
    // The moves above left null pointers behind. They have to go before the next lookup, which
    // dereferences each element.
    std::erase(_scores, nullptr);
}

} // namespace velmora::notation
