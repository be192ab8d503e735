/*
 * Eases a value along half a cosine wave. The delay and the frames share one timer, so a new run
 * takes the place of whichever is pending.
 */
#include "platform/ui/Effect.h"

#include <cmath>
#include <numbers>

namespace velmora {

Effect::Effect(QObject* parent, double value, Millis duration, Millis startDelay)
    : Part(parent), _duration(duration), _startDelay(startDelay)
{
    setValue(value);
}

void Effect::playTo(double target)
{
    if (_startDelay > 0ms)
        _timer = Clock::current().after(_startDelay, [this, target] { run(target); });
    else
        run(target);
}

void Effect::run(double target)
{
    // A whole number of frames, so that the last one falls on the end.
    const double frames = std::max(1.0, std::round(_duration / Clock::FRAME));
    // With a `FRAME` of 20 ms, a duration of 90 ms gives round(4.5) = 5 frames of 18 ms.
    const Millis frame = _duration / frames;
    _timer = Clock::current().every(frame, [=, this, from = value(), start = Clock::current().now()] {
        const double progress = std::round((Clock::current().now() - start) / frame.count()) / frames;
        if (progress < 1)
            return setValue(std::lerp(from, target, (1 - std::cos(progress * std::numbers::pi)) / 2));
        // Stopped before anyone is told, so that a listener may call `playTo()` without its new
        // run being ended here.
        stop();
        setValue(target);
        dispatch(EffectEvent::END);
    });
}

} // namespace velmora
