#pragma once

#include "platform/framework/View.h"

#include <QSizeF>

namespace velmora {

struct WindowEvent : Event {
    static constexpr EventType<WindowEvent> RESIZE{"resize"};
    /// The application has come to the front again.
    static constexpr EventType<WindowEvent> ACTIVATE{"activate"};
};

/// The design surface that fills the window. It is scaled uniformly until one side has its design
/// length, and the other side takes up the slack.
class RootView : public View {
    Q_OBJECT
    VELMORA_PROPERTY(QSizeF, size, setSize, DESIGN_SIZE);
    /// Window units per design unit.
    VELMORA_PROPERTY(double, scale, setScale, 1);

public:
    static constexpr QSizeF DESIGN_SIZE{1280, 800};

    Q_INVOKABLE void fitTo(double windowWidth, double windowHeight);
    Q_INVOKABLE void activate() { dispatch(WindowEvent::ACTIVATE); }
};

} // namespace velmora
