/*
 * Measures the window at the start and on each resize, and announces when its aspect differs from
 * the last one. The size is stored every time, because the width and height getters read it even
 * when the aspect stays the same.
 */
#include "app/shell/navigation/OrientationManager.h"

#include "app/shell/Velmora.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmora {

void OrientationManager::init()
{
    _scope.on(_window, WindowEvent::RESIZE, [this] { checkAspect(); });
    checkAspect();
}

double OrientationManager::scaleRatio()
{
    const QScreen* const screen = QGuiApplication::primaryScreen();
    return screen ? screen->physicalDotsPerInch() * screen->devicePixelRatio() / Velmora::DESIGN_DENSITY : 1;
}

void OrientationManager::checkAspect()
{
    _size = _window.size();
    const AspectRatio aspect = _size.width() > _size.height() ? AspectRatio::LANDSCAPE : AspectRatio::PORTRAIT;
    // Before the first check _aspectRatio is empty and so differs from either aspect, which means
    // that init always announces once.
    if (std::exchange(_aspectRatio, aspect) != aspect)
        _bus.dispatch(OrientationEvent::ASPECT_RATIO_CHANGED);
}

} // namespace velmora
