/*
 * Measures how long the application takes to show its first screen, compared with an empty Qt
 * Quick window, and how busy its UI thread is when idle. The Program class starts a process and
 * polls the pixels of the virtual display to learn when it has drawn. Started with an argument,
 * the benchmark is itself the empty window.
 */
#include "bench/Figure.h"
#include "tests/support/VirtualDisplay.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

using namespace velmora;
using namespace velmora::bench;

namespace {

// Must equal the colour in the QML of showEmptyWindow, with full alpha, since the pixels are
// compared exactly.
constexpr QRgb ACCENT = 0xFF1D9AA9;
constexpr int RUNS = 9;

int showEmptyWindow(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1280; height: 800; color: '#1D9AA9'; visible: true }");
    return QGuiApplication::exec();
}

/// The row of the intro's page dots has the accent; the splash has none there.
bool firstScreenShows()
{
    // Grabs a strip one pixel high and 160 wide from the whole screen, which keeps each poll
    // cheap.
    const QImage row = QGuiApplication::primaryScreen()->grabWindow(0, 560, 728, 160, 1).toImage();
    for (int x = 0; x < row.width(); ++x)
        if (row.pixel(x, 0) == ACCENT)
            return true;
    return false;
}

class Program {
public:
    Program(const QString& name, const QStringList& arguments)
    {
        // The previous program's picture may still be on the display, and would end the timing
        // below at once.
        while (firstScreenShows())
            QThread::msleep(1);
        startMillis = millisOf([&] {
            _process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
            while (!firstScreenShows())
                if (_process.waitForFinished(2))
                    throw std::runtime_error(_process.readAllStandardError().toStdString());
        });
    }

    ~Program()
    {
        _process.kill();
        // Waits for the end, so that the killed process does not run on beside the next one.
        _process.waitForFinished();
    }

    double uiThreadMillis() const
    {
        // On Linux the main thread has the same id as its process. The first field is its time on
        // the CPU in nanoseconds.
        QFile statistics(QString("/proc/%1/task/%1/schedstat").arg(_process.processId()));
        statistics.open(QIODevice::ReadOnly);
        return statistics.readAll().split(' ').first().toDouble() / 1e6;
    }

    double startMillis = 0;

private:
    QProcess _process;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        return showEmptyWindow(argc, argv);

    const VirtualDisplay display;
    const QGuiApplication application(argc, argv);
    const QTemporaryDir storage;
    const QStringList onStorage{"--storage", storage.path()};

    std::vector<double> empty;
    std::vector<double> velmora;
    for (int run = 0; run < RUNS; ++run) {
        // The temporary is destroyed at the end of the statement, so each program is gone before
        // the next one starts.
        empty.push_back(Program("startup-bench", {"--empty"}).startMillis);
        velmora.push_back(Program("velmora", onStorage).startMillis);
    }
    report("Start to an empty Qt Quick window", percentile(empty, 0.5), "ms");
    report("Start to the first screen", percentile(velmora, 0.5), "ms");
    reportAtMost("First screen / empty window", percentile(velmora, 0.5) / percentile(empty, 0.5), 3, "x");

    const Program idle("velmora", onStorage);
    // Lets the work of starting settle before the first reading.
    QThread::sleep(2);
    const double before = idle.uiThreadMillis();
    const double elapsed = millisOf([] { QThread::sleep(5); });
    // 50 ms of CPU time in 5,000 ms would be 1 %.
    reportAtMost("UI thread on an idle screen", (idle.uiThreadMillis() - before) / elapsed * 100, 2, "%");
}
