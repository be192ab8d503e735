#pragma once

#include <QStringList>

namespace velmora {

struct DeviceList {
    QStringList inputDevices;
    QStringList preferredInputDevices;
};

} // namespace velmora
