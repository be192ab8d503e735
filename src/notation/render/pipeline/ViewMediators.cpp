#include "notation/render/pipeline/ViewMediators.h"

namespace velmora::notation {

namespace {

template <typename M>
struct Handler {
    RenderEvent::Type task;
    void (M::*handle)();
};

template <typename M, std::size_t N>
void callHandlerOf(RenderEvent::Type task, M& mediator, const Handler<M> (&handlers)[N])
{
    for (const Handler<M>& handler : handlers)
        if (handler.task == task)
            return (mediator.*handler.handle)();
}

} // namespace

ScoreMediator::ScoreMediator(std::shared_ptr<ScoreView> view, EngravoLocator& locator, IGlyphLib& glyphLib)
    : ViewMediator(std::move(view), locator, glyphLib)
{
    _locator.setViewByScore(_view, _view->model());
}

void ScoreMediator::handle(RenderEvent::Type task)
{
    if (task == RenderEvent::RENDER_SYSTEMS)
        addSystems();
    else if (task == RenderEvent::RENDER_VERTICAL_SYSTEM_SPACING)
        stackSystems();
}

void ScoreMediator::addSystems()
{
    for (SystemModel* system : _view->model().systems) {
        const auto view = std::make_shared<SystemView>(*system);
        view->setX(_view->model().appearance.pageLayout.pageLeftMargin);
        _locator.setViewBySystem(view, *system);
        _view->addChild(view);
    }
}

void ScoreMediator::stackSystems()
{
    double y = 0;
    for (const SystemModel* system : _view->model().systems) {
        const auto view = _locator.getViewBySystem(*system);
        y += system->index == 0 ? system->systemLayout->topSystemDistance : system->systemLayout->systemDistance;
        view->setY(y);
        y += view->height();
    }
}

template <typename Engraver>
void SystemMediator::engrave()
{
    Engraver(_view->model(), _state, *_view, _locator, _glyphLib).render();
}

void SystemMediator::handle(RenderEvent::Type task)
{
    using Self = SystemMediator;
    static constexpr Handler<Self> HANDLERS[] = {
        {RenderEvent::RENDER_PART_NAMES, &Self::startSystem},
        {RenderEvent::RENDER_CHORDS, &Self::addChordSlices},
    };
    callHandlerOf(task, *this, HANDLERS);
}

void SystemMediator::startSystem()
{
    _state.curX = _view->model().systemLayout->leftMargin;
}

void SystemMediator::addChordSlices()
{
    for (const MeasureSliceModel* measure : _view->model().measureSlices) {
        for (ChordSliceModel* slice : measure->chordSlices) {
            const auto view = std::make_shared<ChordSliceView>(*slice);
            _locator.setViewByChordSlice(view, *slice);
            _view->addChild(view);
        }
    }
}

template <typename... Engravers>
void ChordSliceMediator::engrave()
{
    (Engravers(_view->model(), _state, *_view, _locator, _glyphLib).render(), ...);
}

void ChordSliceMediator::handle(RenderEvent::Type) {}

} // namespace velmora::notation
