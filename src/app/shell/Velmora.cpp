/*
 * Starts on the blank MainView with keyboard and message box hidden, and hides the box whenever
 * its fade ends.
 */
#include "app/shell/Velmora.h"

namespace velmora {

Velmora::Velmora()
{
    mainNavigator.pushView<MainView>();
    keyboard.setVisible(false);
    box_message.setVisible(false);
    _scope.on(fx_fade, EffectEvent::END, [this] { box_message.setVisible(false); });
    _scope.after(1000ms, [this] { setBackgroundColor(Qt::black); });
}

} // namespace velmora
