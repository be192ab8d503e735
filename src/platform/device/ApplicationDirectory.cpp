/*
 * Finds share/velmora beside the executable's own folder, whatever the working directory.
 */
#include "platform/device/ApplicationDirectory.h"

#include <QCoreApplication>

namespace velmora {

QDir applicationDirectory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/velmora");
}

} // namespace velmora
