#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <sys/types.h>

using XDisplay = struct _XDisplay;

namespace velmora::journey {

/// A private X server of the design surface's size, which every program that this process starts afterwards draws
/// on. It reads the screen and moves the mouse and keys as a learner would.
class VirtualScreen {
public:
    static constexpr QSize SIZE{1280, 800};

    VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen();

    QImage grab(const QRect& area = {{0, 0}, SIZE}) const;
    QColor pixel(QPoint point) const;

    void click(QPoint point) const;
    void type(const QString& text) const;
    /// An X key name, such as "Tab" or "Return".
    void press(const QString& key) const;

    /// Asks the window of that title to close, as a window manager's close button does.
    void closeWindow(const QString& title) const;

private:
    void xdotool(const QStringList& arguments) const;

    pid_t _server = 0;
    XDisplay* _display = nullptr;
};

/// Whether two colours differ by at most `tolerance` in each channel.
bool looksLike(const QColor& seen, const QColor& expected, int tolerance = 24);

/// How many pixels of the picture look like `colour`.
int countLike(const QImage& picture, const QColor& colour, int tolerance = 24);

} // namespace velmora::journey
