/*
 * Declares one mediator for each level of the view tree, all of which share a base that holds the
 * view, the locator and the glyphs. Render tasks enter through `handle`, whose result tells
 * whether the same task has more work left; only the score's can say so.
 */
#pragma once

#include "notation/render/EngravoLocator.h"
#include "notation/render/glyphs/IGlyphLib.h"
#include "notation/render/pipeline/Mediator.h"

namespace velmora::notation {

// Shares ownership of the view but only refers to the locator and the glyph library, which have to
// outlive it.
template <typename View>
class ViewMediator : public Mediator {
public:
    ViewMediator(std::shared_ptr<View> view, EngravoLocator& locator, IGlyphLib& glyphLib)
        : _view(std::move(view)), _locator(locator), _glyphLib(glyphLib)
    {}

protected:
    std::shared_ptr<View> _view;
    EngravoLocator& _locator;
    IGlyphLib& _glyphLib;
};

class ScoreMediator final : public ViewMediator<ScoreView> {
public:
    ScoreMediator(std::shared_ptr<ScoreView> view, EngravoLocator& locator, IGlyphLib& glyphLib);

    bool handle(RenderEvent::Type task) override;

private:
    /// A long score has tens of thousands of systems, so they join the score's view a step at a time. Tells whether
    /// any is left.
    bool addNextSystem();
    void stackSystems();

    // Index of the next system to add, kept between calls so that each goes on where the last
    // stopped.
    std::size_t _systemsAdded = 0;
};

class SystemMediator final : public ViewMediator<SystemView> {
public:
    using ViewMediator::ViewMediator;

    bool handle(RenderEvent::Type task) override;

private:
    template <typename Engraver>
    void engrave();
    void startSystem();
    void addChordSlices();
    void breakSystem();
    void drawDynamics();

    // Can be initialized from `_locator` and `_view` because the base is constructed first.
    SystemState& _state = _locator.getStateBySystem(_view->model());
};

class ChordSliceMediator final : public ViewMediator<ChordSliceView> {
public:
    using ViewMediator::ViewMediator;

    bool handle(RenderEvent::Type task) override;

private:
    template <typename... Engravers>
    void engrave();
    void drawLegerLines();

    ChordSliceState& _state = _locator.getStateByChordSlice(_view->model());
};

} // namespace velmora::notation
