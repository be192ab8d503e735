#pragma once

#include "app/audio/AudioDeviceManager.h"
#include "app/audio/FakeSoundEngine.h"
#include "app/audio/MIDIConnectionManager.h"
#include "app/audio/MidiDeviceManager.h"
#include "app/data/TemporaryStorage.h"
#include "app/data/settings/LocalSettingService.h"
#include "platform/core/ManualClock.h"

#include <gmock/gmock.h>

namespace velmora {

/// The wrapper and the device managers on a fake engine, with fresh settings and a manual clock.
class AudioFixture : public testing::Test {
protected:
    ManualClock clock;
    TemporaryStorage storage;
    EventBus bus;
    VelmoraModel model{bus};
    LocalSettingService settings{model};
    FakeSoundEngine engine;
    VelmoraJUCE wrapper{engine.bridge};
    IVelmoraJUCE& midi = wrapper;
    MidiDeviceManager midiDevices{bus, midi, settings};
    AudioDeviceManager audioDevices{midi, settings};
    MIDIConnectionManager connection{bus, midiDevices, audioDevices, settings, midi};
};

} // namespace velmora
