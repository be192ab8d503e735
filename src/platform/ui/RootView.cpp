/*
 * Derives scale and size from the window, with the design turned upright unless the window is
 * wider than high.
 */
#include "platform/ui/RootView.h"

namespace velmora {

void RootView::fitTo(double windowWidth, double windowHeight)
{
    const QSizeF window(windowWidth, windowHeight);
    if (window.isEmpty())
        return;
    const QSizeF design = windowWidth > windowHeight ? DESIGN_SIZE : DESIGN_SIZE.transposed();
    // 1920 x 1000 gives min(1.5, 1.25) = 1.25, hence 1536 x 800.
    setScale(std::min(windowWidth / design.width(), windowHeight / design.height()));
    if (window / scale() == size())
        return;
    setSize(window / scale());
    dispatch(WindowEvent::RESIZE);
}

} // namespace velmora
