/*
 * Holds the current score, announces its changes, and passes it to one view controller that serves
 * each render and whose events go out as this object's own.
 */
#include "notation/render/Engravo.h"

#include "notation/render/glyphs/MaestroGlyphLib.h"
#include "notation/render/pipeline/ViewController.h"

#include <stdexcept>

namespace velmora::notation {

Engravo::Engravo() = default;

// Defined here because `std::unique_ptr` can delete a `ViewController` only where that type is
// complete.
Engravo::~Engravo() = default;

void Engravo::setScore(std::shared_ptr<ScoreModel> score)
{
    if (score == _score)
        return;
    // Listeners may still point into the old score while they hear of the new one.
    const auto previous = std::exchange(_score, std::move(score));
    dispatch(EngravoEvent::SCORE_CHANGE, {.score = _score});
}

IGlyphLib& Engravo::glyphLib()
{
    if (!_glyphLib)
        _glyphLib = std::make_unique<MaestroGlyphLib>();
    return *_glyphLib;
}

void Engravo::render(std::shared_ptr<ScoreModel> score)
{
    setScore(score);
    if (!score)
        throw std::invalid_argument("There is no score to render.");

    // The relays are set up together with the controller, so a second render adds no second set.
    if (!_viewController) {
        _viewController = std::make_unique<ViewController>(_locator, glyphLib());
        _scope.relay(*_viewController, RenderProgressEvent::PROGRESS, *this);
        _scope.relay(*_viewController, RenderEvent::COMPLETE, *this);
    }
    _viewController->render(std::move(score));
}

} // namespace velmora::notation
