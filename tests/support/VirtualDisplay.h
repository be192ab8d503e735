#pragma once

#include <QFile>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace velmora {

/// A private X server, so that windows are real and no desktop is needed. It becomes the display of this process and
/// of the programs that this process starts.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int channel[2];
        if (pipe(channel) != 0)
            throw std::runtime_error("No pipe for Xvfb");
        const std::string answerOn = std::to_string(channel[1]);
        _server = fork();
        if (_server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", answerOn.c_str(), "-screen", "0", "1400x1400x24", "-dpi", "96",
                   "-nolisten", "tcp", "-noreset", nullptr);
            _exit(EXIT_FAILURE);
        }
        close(channel[1]);

        // The server picks a free display and names it once it is ready.
        QFile answer;
        answer.open(channel[0], QIODevice::ReadOnly, QFile::AutoCloseHandle);
        const QByteArray number = answer.readLine().trimmed();
        if (number.isEmpty())
            throw std::runtime_error("Xvfb did not start");
        qputenv("DISPLAY", ':' + number);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    ~VirtualDisplay()
    {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

private:
    pid_t _server = 0;
};

} // namespace velmora
