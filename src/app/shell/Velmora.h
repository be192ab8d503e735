#pragma once

#include "app/player_screens/keyboard/Keyboard.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Parts.h"
#include "platform/ui/RootView.h"
#include "platform/ui/ViewNavigator.h"

#include <QColor>

namespace velmora {

/// The blank screen that the navigator starts on.
class MainView : public View {
    Q_OBJECT
};

/// The application's window: the screens, and beside them the keyboard and the message box, which outlast them.
class Velmora : public RootView {
    Q_OBJECT
    VELMORA_PROPERTY(QColor, backgroundColor, setBackgroundColor, 255, 255, 255, 0);
    VELMORA_PART(ViewNavigator, mainNavigator);
    VELMORA_PART(Keyboard, keyboard);
    VELMORA_PART(Part, splash);
    VELMORA_PART(Part, box_message);
    VELMORA_PART(Label, lbl_messageTitle);
    VELMORA_PART(Label, lbl_messageDescription);
    /// The opacity of the message box.
    VELMORA_PART(Effect, fx_fade, 1, 600ms, 4s);

public:
    /// Dots per inch.
    static constexpr double DESIGN_DENSITY = 240;

    Velmora();

private:
    Scope _scope;
};

} // namespace velmora
