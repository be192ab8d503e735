#pragma once

#include "notation/render/EngravoEvents.h"
#include "notation/render/EngravoLocator.h"
#include "notation/render/glyphs/IEngraverFont.h"
#include "notation/render/glyphs/IGlyphLib.h"
#include "platform/core/Scope.h"

#include <memory>

namespace velmora::notation {

class ViewController;

/// The notation engine. Sends `EngravoEvent::SCORE_CHANGE`, `RenderProgressEvent::PROGRESS` and
/// `RenderEvent::COMPLETE`.
class Engravo : public EventDispatcher {
public:
    Engravo();
    ~Engravo();

    const std::shared_ptr<ScoreModel>& score() const { return _score; }
    void setScore(std::shared_ptr<ScoreModel> score);

    EngravoLocator& locator() { return _locator; }
    IGlyphLib& glyphLib();
    const IEngraverFont& font() const { return _font; }

    /// Sets the score and engraves it over the coming timer ticks. Engraving writes into the score, so each score is
    /// rendered once. While a render runs, another is not started. Throws `std::invalid_argument` for no score.
    void render(std::shared_ptr<ScoreModel> score);

private:
    std::shared_ptr<ScoreModel> _score;
    EngravoLocator _locator;
    Maestro _font;
    std::unique_ptr<IGlyphLib> _glyphLib;
    std::unique_ptr<ViewController> _viewController;
    Scope _scope;
};

} // namespace velmora::notation
