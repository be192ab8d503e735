/*
 * Starts Xvfb and points `DISPLAY` and Qt at it, then ends it on teardown. The server's display
 * number comes through a pipe, and reading it makes the setup wait.
 */
#include "support/VirtualDisplay.h"

#include <QFile>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace velmora {

void VirtualDisplay::SetUp()
{
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const std::string answerOn = std::to_string(channel[1]);
    _server = fork();
    if (_server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", answerOn.c_str(), "-screen", "0", "1400x1400x24", "-dpi", "96",
               "-nolisten", "tcp", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    // While this end stayed open, the read below would never end if Xvfb exited without an answer.
    close(channel[1]);

    // The server picks a free display and names it once it is ready.
    QFile answer;
    ASSERT_TRUE(answer.open(channel[0], QIODevice::ReadOnly, QFile::AutoCloseHandle));
    const QByteArray number = answer.readLine().trimmed();
    ASSERT_FALSE(number.isEmpty()) << "Xvfb did not start";
    qputenv("DISPLAY", ':' + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
}

void VirtualDisplay::TearDown()
{
    // A failed fork leaves -1, which `kill` would take as every process it may signal.
    if (_server > 0 && kill(_server, SIGTERM) == 0)
        waitpid(_server, nullptr, 0);
}

} // namespace velmora
