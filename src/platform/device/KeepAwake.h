#pragma once

namespace velmora {

/// Asks the desktop, if there is one, not to dim or lock the screen until the program ends.
void keepAwake();

} // namespace velmora
