#pragma once

#include "notation/render/Engravo.h"

#include <QJsonObject>

namespace velmora::notation {

/// Where the staves, measures and symbols of the engine's last render lie, system by system, in each system's own
/// pixels with y down: a layout to check without looking at a picture. The engine's locator must have been
/// recording symbols during the render.
QJsonObject marksOf(Engravo& engine);

/// Writes `marksOf` to a file. Throws when it cannot.
void writeMarks(Engravo& engine, const QString& path);

} // namespace velmora::notation
