#include "notation/render/pipeline/ViewController.h"

#include "notation/render/pipeline/RenderProcess.h"
#include "notation/render/pipeline/ViewMediators.h"

namespace velmora::notation {

namespace {

constexpr Millis TIME_SLICE = 30ms;

} // namespace

ViewController::ViewController(EngravoLocator& locator, IGlyphLib& glyphLib)
    : _locator(locator), _glyphLib(glyphLib), _mediatorMap(locator, glyphLib)
{
    _mediatorMap.mapView<ScoreView, ScoreMediator>();
    _mediatorMap.mapView<SystemView, SystemMediator>();
    _mediatorMap.mapView<ChordSliceView, ChordSliceMediator>();
}

void ViewController::render(std::shared_ptr<ScoreModel> score)
{
    _glyphLib.setScale(score->appearance.staffLineSpace / Glyph::STAFF_SPACE);
    if (_rendering)
        return;
    _rendering = std::move(score);
    if (_glyphLib.initialized())
        start();
    else
        _scope.on(_glyphLib, IGlyphLib::INIT, [this] { start(); });
}

void ViewController::start()
{
    const auto view = std::make_shared<ScoreView>(*_rendering);
    _mediatorMap.setContextView(view);
    auto process = std::make_unique<RenderProcess>(RenderMap::FULL_RENDER, _mediatorMap.getMediatorForView(view.get()));
    _scope.relay(*process, RenderProgressEvent::PROGRESS, *this);
    _greenThread = std::make_unique<GreenThread>(std::move(process), TIME_SLICE);
    _scope.on(*_greenThread, GreenThread::COMPLETE, [this] { complete(); });
    _greenThread->open();
}

void ViewController::complete()
{
    _scope.clear();
    _greenThread.reset();
    _mediatorMap.setContextView(nullptr);
    _locator.forgetAllBut(*_rendering);
    // Those who hear of it start work of their own, which gets a turn of the clock apart from the render's last slice.
    // Until then the render still counts as running.
    _scope.after(0ms, [this] {
        _rendering.reset();
        dispatch(RenderEvent::COMPLETE);
    });
}

} // namespace velmora::notation
