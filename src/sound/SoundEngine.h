#pragma once

#include "platform/core/NativeModule.h"

namespace velmora::sound {

/// Starts the audio and MIDI engine on the system's default output. This is the factory to install in the bridge.
/// What goes wrong in an operation is silence and a "debugEvent" status, never an exception.
std::unique_ptr<NativeModule> startSoundEngine(NativeModule::Wake wake);

/// Whether the sound servers have answered the engine so far. What reaches them another way, as the sound of a
/// video does, would wait on one that has not for ever.
bool soundServersAnswer();

} // namespace velmora::sound
