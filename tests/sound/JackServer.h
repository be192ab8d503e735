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
    explicit JackServer(int rate = 44'100, int blockFrames = 128)
        : _rate(std::to_string(rate)), _blockFrames(std::to_string(blockFrames))
    {
        setenv("JACK_DEFAULT_SERVER", NAME, 1);
        setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
        setenv("PULSE_SERVER", "unix:/nonexistent", 1);
        start();
    }

    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;

    ~JackServer()
    {
        stop();
        unsetenv("JACK_DEFAULT_SERVER");
        close(_turn);
    }

    /// A server that waits on a killed client does not heed SIGTERM; it takes SIGKILL then.
    void stop(int signal = SIGTERM)
    {
        if (_process <= 0)
            return;
        kill(_process, signal);
        resume();
        waitpid(_process, nullptr, 0);
        _process = 0;
    }

    /// A fresh server after `stop`, for clients that the last one had stopped answering.
    void start()
    {
        spawn();
        waitUntilReady();
    }

    /// Makes the server stop answering, as it does when it waits for a client that will never come.
    void pause() const { kill(_process, SIGSTOP); }
    void resume() const { kill(_process, SIGCONT); }

private:
    static constexpr const char* NAME = "velmora-test";

    /// Servers take turns: clients of the same name share a socket file even on different servers, and would clash.
    static int waitForTurn()
    {
        const auto file = std::filesystem::temp_directory_path() / (NAME + std::to_string(getuid()));
        const int lock = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
        flock(lock, LOCK_EX);
        return lock;
    }

    void spawn()
    {
        _process = fork();
        if (_process != 0)
            return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        // In synchronous mode the server waits for a late client, so a busy machine loses no message.
        execlp("jackd", "jackd", "--no-realtime", "--sync", "--timeout", "2000", "--name", NAME, "-d", "dummy", "-r",
               _rate.c_str(), "-p", _blockFrames.c_str(), nullptr);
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

    const int _turn = waitForTurn();
    const std::string _rate;
    const std::string _blockFrames;
    pid_t _process = 0;
};

} // namespace velmora
