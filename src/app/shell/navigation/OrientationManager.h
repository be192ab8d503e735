#pragma once

#include "app/data/events/DeviceEvents.h"
#include "platform/core/Enum.h"
#include "platform/framework/EventBus.h"
#include "platform/ui/RootView.h"

namespace velmora {

enum class AspectRatio { PORTRAIT, LANDSCAPE };

constexpr auto enumTexts(AspectRatio)
{
    return enumTable<AspectRatio>({{AspectRatio::PORTRAIT, "portrait"}, {AspectRatio::LANDSCAPE, "landscape"}});
}

/// Follows the aspect of the window and announces each change. A square window is portrait.
class OrientationManager {
public:
    OrientationManager(RootView& window, EventBus& bus) : _window(window), _bus(bus) {}

    void init();

    /// None before `init`.
    std::optional<AspectRatio> aspectRatio() const { return _aspectRatio; }

    double portraitWidth() const { return std::min(_size.width(), _size.height()); }
    double portraitHeight() const { return std::max(_size.width(), _size.height()); }
    double landscapeWidth() const { return portraitHeight(); }
    double landscapeHeight() const { return portraitWidth(); }
    /// The screen's density over the design density.
    static double scaleRatio();

private:
    void checkAspect();

    RootView& _window;
    EventBus& _bus;
    QSizeF _size;
    std::optional<AspectRatio> _aspectRatio;
    Scope _scope;
};

} // namespace velmora
