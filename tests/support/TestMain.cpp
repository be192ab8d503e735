#include "platform/core/Guard.h"
#include "platform/device/SystemClock.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <glib.h>
#include <gmock/gmock.h>

/// These libraries leave caches or their last connection behind at exit; our own leaks are still reported.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\nleak:libQt6Network\n"
           // What the PDF library had read of a document that it then refused.
           "leak:initiateAsyncLoadWithTotalSizeKnown\n"
           // The media framework and its plug-ins, once for each process.
           "leak:g_malloc\nleak:pa_xmalloc\nleak:libsrt\nleak:__vasprintf_internal\n";
}

namespace {

/// Set up after the environments that test files register, so those can still choose the display.
class Application : public testing::Environment {
    void SetUp() override
    {
        qputenv("XDG_RUNTIME_DIR", _runtimeDirectory.emplace().path().toLocal8Bit());
        _application.emplace(_argumentCount, _arguments);
        _clock.emplace();
    }

    void TearDown() override
    {
        _clock.reset();
        _application.reset();
    }

    char _name[14] = "velmora-tests";
    char* _arguments[2] = {_name, nullptr};
    int _argumentCount = 1;
    std::optional<QTemporaryDir> _runtimeDirectory;
    std::optional<QGuiApplication> _application;
    std::optional<velmora::SystemClock> _clock;
};

/// The leak checker stops every thread at exit, and fails when one ends meanwhile. The media framework's workers end
/// half a second, or 15, after their last task, at any moment; here they wait for the next one until the process ends.
void keepIdleWorkers()
{
    g_thread_pool_set_max_unused_threads(-1);
    g_thread_pool_set_max_idle_time(0);
}

} // namespace

int main(int argc, char** argv)
{
    keepIdleWorkers();
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::AddGlobalTestEnvironment(new Application);
    const velmora::ErrorReporter failOnError([](std::string_view activity, const std::string& message) {
        ADD_FAILURE() << "Unexpected error in " << activity << ": " << message;
    });
    return RUN_ALL_TESTS();
}
