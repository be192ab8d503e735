/*
 * Turns each render task into the drawing it asks for at one level of the view tree: score, system
 * or chord slice. A mediator looks the task up and runs engravers on its view and model, together
 * with the state the locator holds for that model, which is where one pass can leave results for
 * the next. The score adds the system views, a system adds its slice views, and breaking a system
 * moves some of those slices into new system views. The tasks therefore have to come in an order
 * where views exist before they are drawn on, broken or stacked.
 */
#include "notation/render/pipeline/ViewMediators.h"

#include "notation/render/engravers/frame/FrameEngravers.h"
#include "notation/render/engravers/frame/PartBraceEngraver.h"
#include "notation/render/engravers/marks/ArticulationEngraver.h"
#include "notation/render/engravers/marks/DynamicEngraver.h"
#include "notation/render/engravers/marks/TechnicalEngraver.h"
#include "notation/render/engravers/marks/TieEngraver.h"
#include "notation/render/engravers/marks/TupletEngraver.h"
#include "notation/render/engravers/marks/WedgeEngraver.h"
#include "notation/render/engravers/notes/AccidentalEngraver.h"
#include "notation/render/engravers/notes/AugmentationDotEngraver.h"
#include "notation/render/engravers/notes/BeamEngraver.h"
#include "notation/render/engravers/notes/LegerLineEngraver.h"
#include "notation/render/engravers/notes/NoteEngraver.h"
#include "notation/render/engravers/notes/RestEngravers.h"
#include "notation/render/engravers/notes/StemAndFlagEngraver.h"
#include "notation/render/engravers/signs/ChordSliceMetaEngraver.h"
#include "notation/render/engravers/signs/MeasureMetaEngraver.h"
#include "notation/render/engravers/text/HarmonyEngraver.h"
#include "notation/render/engravers/text/LyricEngraver.h"
#include "notation/render/engravers/text/WordsEngraver.h"
#include "notation/render/layout/DefinedMeasureWidthLayout.h"
#include "notation/render/layout/LineBreaker.h"

namespace velmora::notation {

namespace {

// Pairs a task with the method that carries it out. The method takes no arguments and returns
// nothing, so whatever it works on has to be reachable from the mediator.
template <typename M>
struct Handler {
    RenderEvent::Type task;
    void (M::*handle)();
};

template <typename M, std::size_t N>
void callHandlerOf(RenderEvent::Type task, M& mediator, const Handler<M> (&handlers)[N])
{
    // A task that isn't in the table falls through and does nothing, so a mediator can be offered
    // tasks meant for another level. The first match ends the search, so a second row for the same
    // task would not run.
    for (const Handler<M>& handler : handlers)
        if (handler.task == task)
            return (mediator.*handler.handle)();
}

} // namespace

ScoreMediator::ScoreMediator(std::shared_ptr<ScoreView> view, EngravoLocator& locator, IGlyphLib& glyphLib)
    : ViewMediator(std::move(view), locator, glyphLib)
{
    // The parameter `view` has been moved into the base and is null by now, so only the member
    // `_view` can be used here.
    _locator.setViewByScore(_view, _view->model());
}

bool ScoreMediator::handle(RenderEvent::Type task)
{
    // True means that systems are still waiting, so this task has to be handled again until it
    // gives false.
    if (task == RenderEvent::RENDER_SYSTEMS)
        return addNextSystem();
    if (task == RenderEvent::RENDER_VERTICAL_SYSTEM_SPACING)
        stackSystems();
    return false;
}

bool ScoreMediator::addNextSystem()
{
    const std::vector<SystemModel*>& systems = _view->model().systems;
    // With three systems the calls give true, true and false: the call that adds the last one
    // already reports that none is left. A score without systems gives false at once.
    if (_systemsAdded < systems.size()) {
        SystemModel& system = *systems[_systemsAdded++];
        const auto view = makeNode<SystemView>(system);
        view->setX(_view->model().appearance.pageLayout.pageLeftMargin);
        _locator.setViewBySystem(view, system);
        _view->addChild(view);
    }
    return _systemsAdded < systems.size();
}

// Works from the heights of the views, so it has to run after everything that can make a system
// taller. Each system of the model must have a registered view by then, including those that line
// breaking made.
void ScoreMediator::stackSystems()
{
    double y = 0;
    for (const SystemModel* system : _view->model().systems) {
        const auto view = _locator.getViewBySystem(*system);
        // The distance is the gap above a system, not the step between two tops. With a top
        // distance of 70, a system distance of 60 and heights of 100, the first system goes to 70
        // and the second to 70 + 100 + 60 = 230.
        y += system->index == 0 ? system->systemLayout->topSystemDistance : system->systemLayout->systemDistance;
        view->setY(y);
        y += view->height();
    }
}

template <typename Engraver>
void SystemMediator::engrave()
{
    // The engraver lives for this one call, so what a later pass needs has to be left in the
    // state, the view or the locator.
    Engraver(_view->model(), _state, *_view, _locator, _glyphLib).render();
}

bool SystemMediator::handle(RenderEvent::Type task)
{
    using Self = SystemMediator;
    // Each `engrave<...>` is a member function of its own with the signature that the table needs.
    // The order of the rows doesn't set the order of drawing; that follows from the order in which
    // the tasks arrive.
    static constexpr Handler<Self> HANDLERS[] = {
        {RenderEvent::RENDER_PART_NAMES, &Self::startSystem},
        {RenderEvent::RENDER_PART_BRACES, &Self::engrave<PartBraceEngraver>},
        {RenderEvent::RENDER_SYSTEM_START_BARLINES, &Self::engrave<SystemStartBarlineEngraver>},
        {RenderEvent::RENDER_STAFF_LINES, &Self::engrave<StaffLineEngraver>},
        {RenderEvent::RENDER_MEASURE_NUMBERS, &Self::engrave<MeasureNumberEngraver>},
        {RenderEvent::RENDER_MEASURE_META, &Self::engrave<MeasureMetaEngraver>},
        {RenderEvent::RENDER_CHORDS, &Self::addChordSlices},
        {RenderEvent::RENDER_SYSTEM_BREAKS, &Self::breakSystem},
        {RenderEvent::RENDER_HORIZONTAL_POSITIONING, &Self::engrave<DefinedMeasureWidthLayout>},
        {RenderEvent::RENDER_FULL_MEASURE_RESTS, &Self::engrave<FullMeasureRestEngraver>},
        {RenderEvent::RENDER_WORDS, &Self::engrave<WordsEngraver>},
        {RenderEvent::RENDER_LYRICS, &Self::engrave<LyricEngraver>},
        {RenderEvent::RENDER_BEAMS, &Self::engrave<BeamEngraver>},
        {RenderEvent::RENDER_TUPLETS, &Self::engrave<TupletEngraver>},
        {RenderEvent::RENDER_HARMONIES, &Self::engrave<HarmonyEngraver>},
        {RenderEvent::RENDER_TIES, &Self::engrave<TieEngraver>},
        {RenderEvent::RENDER_WEDGES, &Self::engrave<WedgeEngraver>},
        {RenderEvent::RENDER_DYNAMICS, &Self::drawDynamics},
    };
    callHandlerOf(task, *this, HANDLERS);
    return false;
}

void SystemMediator::startSystem()
{
    // The cursor is set before any name is drawn, and also for the systems without names, so each
    // system starts from its own left margin.
    _state.curX = _view->model().systemLayout->leftMargin;
    if (_view->model().index == 0)
        engrave<PartNameEngraver>();
}

void SystemMediator::addChordSlices()
{
    // The views join in the order of the measures and their slices, and each is registered under
    // its model, which is how `breakSystem` finds it again.
    for (const MeasureSliceModel* measure : _view->model().measureSlices) {
        for (ChordSliceModel* slice : measure->chordSlices) {
            const auto view = makeNode<ChordSliceView>(*slice);
            _locator.setViewByChordSlice(view, *slice);
            _view->addChild(view);
        }
    }
}

// Keeps the first line in this view and moves the slices of the further lines into new system
// views. The slice views are reused, so what has been drawn in them goes along.
void SystemMediator::breakSystem()
{
    SystemModel& system = _view->model();
    ScoreModel& score = *system.score;
    const std::vector<SystemModel*> lines = LineBreaker(score, _locator, _glyphLib).breakSystem(system);
    // Nothing was split off, so the view keeps all its slices.
    if (lines.empty())
        return;
    // From the last slice back, each leaves the end of this view, and its mediator the end of this one's list.
    std::vector<std::shared_ptr<SystemView>> views(lines.size());
    // The test comes before the decrement, so the unsigned index ends at 0 without wrapping: two
    // lines are handled as 1, then 0.
    for (std::size_t line = lines.size(); line-- > 0;) {
        views[line] = makeNode<SystemView>(*lines[line]);
        views[line]->setX(score.appearance.pageLayout.pageLeftMargin);
        _locator.setViewBySystem(views[line], *lines[line]);
        const auto& measures = lines[line]->measureSlices;
        // Inserting at 0 while walking backward restores the reading order: slices A, B, C go in
        // as C, then B C, then A B C.
        for (auto measure = measures.rbegin(); measure != measures.rend(); ++measure)
            for (auto slice = (*measure)->chordSlices.rbegin(); slice != (*measure)->chordSlices.rend(); ++slice)
                views[line]->addChildAt(_locator.getViewByChordSlice(**slice), 0);
    }
    // A view enters the score's only when it holds its slices, which then get their mediators under its own. The
    // lines follow this one, and their mediators follow this mediator.
    DisplayNode& scoreView = *_view->parent();
    // The index just behind this view. If this is child 3, `after` is 4, and two new lines become
    // children 4 and 5. The view must already be in the score's view, whose children are searched
    // for it.
    const auto after =
        static_cast<std::size_t>(std::ranges::find(scoreView.children(), _view) - scoreView.children().begin() + 1);
    for (std::size_t line = 0; line < views.size(); ++line)
        scoreView.addChildAt(views[line], after + line);
}

void SystemMediator::drawDynamics()
{
    engrave<DynamicEngraver>();
    // That was the system's last drawing. The systems are stacked once all of them are drawn, when the first ones of a
    // long score have long left the processor's cache; measured now, the view keeps its bounds for that.
    _view->bounds();
}

// The fold over the comma runs the engravers strictly from left to right, so the order of the
// template arguments is the order of drawing.
template <typename... Engravers>
void ChordSliceMediator::engrave()
{
    (Engravers(_view->model(), _state, *_view, _locator, _glyphLib).render(), ...);
}

bool ChordSliceMediator::handle(RenderEvent::Type task)
{
    using Self = ChordSliceMediator;
    static constexpr Handler<Self> HANDLERS[] = {
        {RenderEvent::RENDER_CLEF_AND_SIGNATURE_CHANGES, &Self::engrave<ChordSliceMetaEngraver>},
        {RenderEvent::RENDER_ACCIDENTALS, &Self::engrave<AccidentalEngraver>},
        {RenderEvent::RENDER_NOTEHEADS_AND_PARTIAL_MEASURE_RESTS,
         &Self::engrave<NoteEngraver, PartialMeasureRestEngraver>},
        {RenderEvent::RENDER_STEMS_AND_FLAGS, &Self::engrave<StemAndFlagEngraver>},
        {RenderEvent::RENDER_AUGMENTATION_DOTS, &Self::engrave<AugmentationDotEngraver>},
        {RenderEvent::RENDER_LEGER_LINES, &Self::drawLegerLines},
        {RenderEvent::RENDER_ARTICULATIONS_AND_ORNAMENTS, &Self::engrave<ArticulationEngraver, TechnicalEngraver>},
    };
    callHandlerOf(task, *this, HANDLERS);
    return false;
}

void ChordSliceMediator::drawLegerLines()
{
    engrave<LegerLineEngraver>();
    // That was the slice's last drawing before the layout. Measured now, while it is in the processor's cache, the
    // slice keeps its room for the line breaker and the layout to share.
    DefinedMeasureWidthLayout::roomOf(_view->model(), _locator, _view->model().score().appearance.staffLineSpace);
}

} // namespace velmora::notation
