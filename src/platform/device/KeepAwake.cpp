#include "platform/device/KeepAwake.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace velmora {

void keepAwake()
{
    // Without an address the library would try to start a bus of its own.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString screenSaver = "org.freedesktop.ScreenSaver";
    QDBusConnection::sessionBus().send(
        QDBusMessage::createMethodCall(screenSaver, "/org/freedesktop/ScreenSaver", screenSaver, "Inhibit")
        << QCoreApplication::applicationName() << QString("A lesson is under way"));
}

} // namespace velmora
