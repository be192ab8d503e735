#pragma once

#include "platform/core/Scope.h"
#include "platform/framework/Part.h"

namespace velmora {

struct EffectEvent : Event {
    static constexpr EventType<EffectEvent> END{"effectEnd"};
};

/// A number that eases to a target on the application's clock: an opacity, a position or a size for QML to bind to.
class Effect : public Part {
    Q_OBJECT
    VELMORA_PROPERTY(double, value, setValue);

public:
    Effect(QObject* parent, double value, Millis duration, Millis startDelay = {});

    /// Starts from the present value, in place of any run still under way.
    void playTo(double target);
    void stop() { _timer.end(); }
    bool isPlaying() const { return _timer.isActive(); }

private:
    void run(double target);

    Millis _duration;
    Millis _startDelay;
    Connection _timer;
};

} // namespace velmora
