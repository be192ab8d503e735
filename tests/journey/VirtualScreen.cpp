/*
 * Runs a private Xvfb server and drives it from outside. The constructor forks the server, learns
 * its display number through a pipe and sets DISPLAY, so that programs started later, xdotool
 * among them, find the same screen. Pixels are read and close requests sent over the object's own
 * Xlib connection, while mouse and keys go through xdotool. The destructor drops the connection
 * before it stops the server.
 */
#include "journey/VirtualScreen.h"

#include <QProcess>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace velmora::journey {
namespace {

/// Starts Xvfb on a free display and returns its number once it accepts clients.
std::string startServer(pid_t& process)
{
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
        throw std::runtime_error("No pipe for Xvfb");
    process = fork();
    if (process == 0) {
        // The kernel ends the server if its parent goes first without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ready[1], 3);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        const std::string screen =
            std::to_string(VirtualScreen::SIZE.width()) + "x" + std::to_string(VirtualScreen::SIZE.height()) + "x24";
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
               nullptr);
        // Reached only when exec fails. _exit skips the exit handlers and output buffers copied
        // from the parent.
        _exit(EXIT_FAILURE);
    }
    // The parent must drop its writing end, or the loop below would never see end of file when the
    // server fails to start.
    close(ready[1]);
    std::string number;
    char digit = 0;
    while (read(ready[0], &digit, 1) == 1 && digit != '\n')
        number += digit;
    close(ready[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    return ":" + number;
}

} // namespace

VirtualScreen::VirtualScreen()
{
    const std::string name = startServer(_server);
    setenv("DISPLAY", name.c_str(), 1);
    _display = XOpenDisplay(name.c_str());
    if (!_display)
        throw std::runtime_error("Cannot open the display " + name);
}

VirtualScreen::~VirtualScreen()
{
    if (_display)
        XCloseDisplay(_display);
    kill(_server, SIGTERM);
    // Collects the ended child, which would otherwise stay a zombie.
    waitpid(_server, nullptr, 0);
}

QImage VirtualScreen::grab(const QRect& area) const
{
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    // The area must lie on the screen, as X answers any other with an error.
    const std::unique_ptr<XImage, decltype(destroy)> image(XGetImage(
        _display, DefaultRootWindow(_display), area.x(), area.y(), area.width(), area.height(), AllPlanes, ZPixmap));
    if (!image)
        throw std::runtime_error("The screen could not be read");
    // RGB32 ignores the top byte, so the pixels of a 24-bit screen can be stored as they come.
    QImage picture(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            picture.setPixel(x, y, static_cast<QRgb>(XGetPixel(image.get(), x, y)));
    return picture;
}

QColor VirtualScreen::pixel(QPoint point) const
{
    return grab({point, QSize(1, 1)}).pixelColor(0, 0);
}

void VirtualScreen::click(QPoint point) const
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

void VirtualScreen::type(const QString& text) const
{
    xdotool({"type", "--delay", "15", text});
}

void VirtualScreen::press(const QString& key) const
{
    xdotool({"key", key});
}

void VirtualScreen::closeWindow(const QString& title) const
{
    QProcess search;
    // xdotool takes the name as a regular expression, and the anchors keep out windows whose
    // longer titles merely contain this one.
    search.start("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
    search.waitForFinished();
    const QStringList windows = QString(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    if (windows.isEmpty())
        throw std::runtime_error("No window is called " + title.toStdString());
    // The message only asks for deletion and leaves the closing to the program, which can run its
    // own code for it.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = windows.first().toULong();
    event.xclient.message_type = XInternAtom(_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(_display, event.xclient.window, False, NoEventMask, &event);
    // Xlib buffers requests, so without this the message could wait here until some later call.
    XFlush(_display);
}

void VirtualScreen::xdotool(const QStringList& arguments) const
{
    if (QProcess::execute("xdotool", arguments) != 0)
        throw std::runtime_error("xdotool " + arguments.join(' ').toStdString() + " failed");
}

bool looksLike(const QColor& seen, const QColor& expected, int tolerance)
{
    // With a tolerance of 24, a red of 200 matches 224 but not 225. One channel out of range is
    // enough to fail.
    return std::abs(seen.red() - expected.red()) <= tolerance &&
           std::abs(seen.green() - expected.green()) <= tolerance &&
           std::abs(seen.blue() - expected.blue()) <= tolerance;
}

int countLike(const QImage& picture, const QColor& colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += looksLike(picture.pixelColor(x, y), colour, tolerance);
    return count;
}

} // namespace velmora::journey
