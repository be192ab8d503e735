#pragma once

#include "notation/playback/PluginHelper.h"

namespace velmora::notation {

/// Ties a plug-in to its engine. Plug-ins hear the engine in the order in which they were made, and must not outlive
/// the engine, the helper or the plug-ins they were given.
class PluginBase : public EventDispatcher {
public:
    virtual ~PluginBase() = default;

protected:
    PluginBase(Engravo& engravo, PluginHelper& helper) : _engravo(engravo), _pluginHelper(helper)
    {
        _scope.on(engravo, EngravoEvent::SCORE_CHANGE, [this] { onScoreChange(); });
        _scope.on(engravo, RenderEvent::COMPLETE, [this] { onScoreRendered(); });
    }

    /// May be null.
    const std::shared_ptr<ScoreModel>& score() const { return _engravo.score(); }
    EngravoLocator& locator() const { return _engravo.locator(); }
    const PluginHelper& pluginHelper() const { return _pluginHelper; }

private:
    virtual void onScoreChange() {}
    virtual void onScoreRendered() {}

    Engravo& _engravo;
    PluginHelper& _pluginHelper;
    Scope _scope;
};

} // namespace velmora::notation
