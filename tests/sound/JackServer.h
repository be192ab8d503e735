#pragma once

#include <fcntl.h>
#include <rtaudio/RtAudio.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

namespace velmora {

/// A private JACK server with no sound card. While it lives, it is the default sound system of this process and of
/// the programs that this process starts.
class JackServer {
public:
    explicit JackServer(int rate = 44'100, int blockFrames = 128) : _name(claimName())
    {
        setenv("JACK_DEFAULT_SERVER", _name.c_str(), 1);
        setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
        setenv("PULSE_SERVER", "unix:/nonexistent", 1);
        spawn(std::to_string(rate), std::to_string(blockFrames));
        waitUntilReady();
    }

    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;

    ~JackServer()
    {
        stop();
        unsetenv("JACK_DEFAULT_SERVER");
        close(_nameLock);
    }

    void stop()
    {
        if (_process <= 0)
            return;
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
        _process = 0;
    }

private:
    /// JACK has room for eight servers and never forgets the name of one that crashed, so a few names are shared.
    std::string claimName()
    {
        constexpr int NAME_COUNT = 6;
        for (int number = 0;; ++number) {
            const std::string name = "velmora-test-" + std::to_string(number);
            const auto lockFile = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getuid()));
            _nameLock = open(lockFile.c_str(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
            const bool isLast = number == NAME_COUNT - 1;
            if (flock(_nameLock, isLast ? LOCK_EX : LOCK_EX | LOCK_NB) == 0 || isLast)
                return name;
            close(_nameLock);
        }
    }

    void spawn(const std::string& rate, const std::string& blockFrames)
    {
        _process = fork();
        if (_process != 0)
            return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        // In synchronous mode the server waits for a late client, so a busy machine loses no message.
        execlp("jackd", "jackd", "--no-realtime", "--sync", "--timeout", "2000", "--name", _name.c_str(), "-d", "dummy",
               "-r", rate.c_str(), "-p", blockFrames.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }

    void waitUntilReady() const
    {
        while (RtAudio(RtAudio::UNIX_JACK).getDeviceCount() == 0) {
            if (waitpid(_process, nullptr, WNOHANG) != 0)
                throw std::runtime_error("jackd did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    int _nameLock = -1;
    const std::string _name;
    pid_t _process = 0;
};

} // namespace velmora
