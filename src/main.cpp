/*
 * Starts the program: reads the command line, sets up the window and the sound, and runs the event
 * loop. The command line is read first, under a temporary application object, so mistakes in it
 * are reported before any window exists. run() then builds the view, the window and the context,
 * and holds back the start-up proper until a frame has been shown. A std::exception that reaches
 * main() becomes a line on the error stream and a failure code.
 */
#include "app/audio/native/VelmoraJUCE.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/data/util/ApplicationUtil.h"
#include "app/shell/VelmoraContext.h"
#include "app/shell/startup/VersionInfo.h"
#include "platform/device/SystemClock.h"
#include "platform/device/WorkerThreads.h"
#include "platform/io/Conversions.h"
#include "platform/media/SystemVideoDecoder.h"
#include "platform/ui/QuickFileDialogs.h"
#include "sound/SoundEngine.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

#include <iostream>

using namespace velmora;

namespace {

/// Works without a display, and ends the program after --help or --version.
Configuration readCommandLine(int argc, char** argv)
{
    // Destroyed on return, which is necessary because Qt allows one application object at a time
    // and run() creates a QGuiApplication.
    const QCoreApplication application(argc, argv);
    QCommandLineParser commandLine;
    commandLine.setApplicationDescription("Piano lessons that listen as you play.");
    commandLine.addHelpOption();
    commandLine.addVersionOption();
    commandLine.addOptions(Configuration::options());
    // An unknown option ends the process here, with Qt's own message. Plain words get past and are
    // refused below.
    commandLine.process(application);
    if (!commandLine.positionalArguments().isEmpty())
        throw std::invalid_argument("unexpected argument " + commandLine.positionalArguments().first().toStdString());
    return Configuration::from(commandLine);
}

int run(int argc, char** argv, const Configuration& configuration)
{
    ViewWindow::prepareProcess();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(":/pictures/logo.svg"));
    if (!configuration.storageDirectory.isEmpty())
        ApplicationUtil::setStorageDirectory(configuration.storageDirectory);

    SystemClock clock;
    const WorkerThreads background;
    const ErrorReporter logErrors([](std::string_view activity, const std::string& message) {
        VelmoraLogger::log("Error in " + toQString(activity) + ": " + toQString(message), LogLevel::ERROR);
    });
    NativeBridge bridge;
    bridge.install(VelmoraJUCE::EXTENSION_ID, sound::startSoundEngine);
    SystemVideoDecoder::setSoundCheck(sound::soundServersAnswer);

    Velmora view;
    ViewWindow window(view);
    QuickFileDialogs dialogs(window);
    // Locals are destroyed in reverse order, so the context goes before the view, bridge and
    // dialogs it was given. Keep it declared after them.
    VelmoraContext context(view, configuration, bridge, dialogs);
    // The splash shows while the sound engine opens its devices.
    QObject::connect(
        &window.window(), &QQuickWindow::frameSwapped, &view, [&] { context.startup(); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    // This loop delivers the queued start-up call, once and in the view's thread. A direct call
    // could run in Qt Quick's render thread, where frameSwapped may be emitted.
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the command line is read, since --version prints the version. Both values are
    // static and outlast the temporary application object.
    QCoreApplication::setApplicationName("Velmora");
    QCoreApplication::setApplicationVersion(VersionInfo::getVersionString());
    try {
        return run(argc, argv, readCommandLine(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "velmora: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
