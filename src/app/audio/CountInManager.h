#pragma once

#include "app/audio/native/IVelmoraJUCE.h"
#include "app/data/records/performance/TimeSignature.h"
#include "platform/framework/EventBus.h"

namespace velmora {

/// Speaks the count-in of a take, and sends `CountInPerformanceEvent::COUNT_IN_COMPLETE` on the downbeat after it.
class CountInManager {
public:
    CountInManager(EventBus& bus, IVelmoraJUCE& midi) : _bus(bus), _midi(midi) {}

    /// Begins to listen to the engine. `start` does this itself.
    void init();

    /// Replaces a count-in that is running. The tempo loses its fraction.
    void start(const TimeSignature& signature, double tempo = 100, bool shortCountIn = false);
    void stop() { _midi.stopCountIn(); }

    /// Puts `count` plain ticks after each file.
    static QStringList addMetronomeTicks(const QStringList& files, std::uint32_t count = 1);

private:
    EventBus& _bus;
    IVelmoraJUCE& _midi;
    Connection _completion;
};

} // namespace velmora
