#pragma once

#include "notation/render/pipeline/GreenThread.h"
#include "notation/render/pipeline/MediatorMap.h"

namespace velmora::notation {

/// Runs one render at a time. Sends `RenderProgressEvent::PROGRESS` and `RenderEvent::COMPLETE`.
class ViewController : public EventDispatcher {
public:
    ViewController(EngravoLocator& locator, IGlyphLib& glyphLib);

    void render(std::shared_ptr<ScoreModel> score);

private:
    void start();
    void complete();

    EngravoLocator& _locator;
    IGlyphLib& _glyphLib;
    MediatorMap _mediatorMap;
    /// Null between renders.
    std::shared_ptr<ScoreModel> _rendering;
    std::unique_ptr<GreenThread> _greenThread;
    Scope _scope;
};

} // namespace velmora::notation
