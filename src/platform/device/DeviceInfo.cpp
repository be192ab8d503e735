/*
 * Collects facts about the machine from Qt on each call, and `capabilities` joins them into one
 * query string.
 */
#include "platform/device/DeviceInfo.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>
#include <QUrlQuery>

#include <algorithm>

namespace velmora::DeviceInfo {

QString operatingSystem()
{
    const QString kernel = QSysInfo::kernelType();
    // Qt gives the kernel's type in lower case, so "linux" and "6.1.0" become "Linux 6.1.0".
    return kernel.left(1).toUpper() + kernel.mid(1) + ' ' + QSysInfo::kernelVersion();
}

QSize screenResolution()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt counts the size in logical pixels, so 1280 by 720 at a ratio of 1.5 gives 1920 by 1080.
    return screen ? screen->size() * screen->devicePixelRatio() : QSize(0, 0);
}

bool hasTouchScreen()
{
    return std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

QString language()
{
    return QLocale::system().name();
}

QString capabilities()
{
    const QSize resolution = screenResolution();
    const QUrlQuery facts{{"os", operatingSystem()},
                          {"architecture", QSysInfo::currentCpuArchitecture()},
                          {"runtime", QString("Qt ") + qVersion()},
                          {"resolution", QString("%1x%2").arg(resolution.width()).arg(resolution.height())},
                          {"language", language()}};
    // Full encoding turns the space in "Linux 6.1.0" into "%20".
    return facts.toString(QUrl::FullyEncoded);
}

} // namespace velmora::DeviceInfo
