#pragma once

#include "app/audio/MetronomeHelper.h"
#include "app/audio/native/IVelmoraJUCE.h"

namespace velmora {

/// Runs the engine's metronome with the accents of a time signature.
class MetronomeManager {
public:
    explicit MetronomeManager(IVelmoraJUCE& midi) : _midi(midi) {}

    /// `startTime` is the position in the piece, in milliseconds.
    void start(const TimeSignature& signature, double tempo = 100, double startTime = 0)
    {
        _midi.setMetronomeTickMap(MetronomeHelper::getTickMapFileVector(signature));
        _midi.startMetronome(tempo, startTime);
    }

    void stop() { _midi.stopMetronome(); }

private:
    IVelmoraJUCE& _midi;
};

} // namespace velmora
