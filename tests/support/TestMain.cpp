#include "platform/core/Guard.h"
#include "platform/device/SystemClock.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

/// Qt and the libraries beneath it keep caches for the life of the process; our own leaks are still reported.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    velmora::SystemClock clock;
    const velmora::ErrorReporter failOnError([](std::string_view activity, const std::string& message) {
        ADD_FAILURE() << "Unexpected error in " << activity << ": " << message;
    });
    return RUN_ALL_TESTS();
}
