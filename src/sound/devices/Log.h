#pragma once

#include <functional>
#include <string>

namespace velmora::sound {

/// Takes a line for the application's log, from any thread but the audio thread.
using Log = std::function<void(std::string)>;

} // namespace velmora::sound
