#pragma once

#include <fcntl.h>
#include <jack/jack.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace velmora {

/// A private JACK server with no sound card. While it lives, it is the default sound system of this process and of
/// the programs that this process starts.
///
/// JACK lists the machine's servers in a registry of eight places, and frees the place of a killed server only when
/// one of the same name starts again. So all runs share a few names, each held by a lock while its server lives: runs
/// at the same time take different names, and none waits unless every name is taken.
///
/// A client's socket is named after the client and the user, not the server, and it lives while the client opens.
/// So clients of one name that open at the same moment on two servers of one user clash. The tests' own clients bear
/// their process's number or, like this server's probe, its name, and the engine opens the names that every run
/// shares in turn with other runs. The tests that start a server take turns within a run (`RESOURCE_LOCK jack`), so
/// that a run holds one of the names at a time.
class JackServer {
public:
    explicit JackServer(int rate = 44'100, int blockFrames = 128)
        : _rate(std::to_string(rate)), _blockFrames(std::to_string(blockFrames))
    {
        setenv("JACK_DEFAULT_SERVER", _name.text.c_str(), 1);
        setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
        setenv("PULSE_SERVER", "unix:/nonexistent", 1);
        awaitEarlierServer();
        start();
    }

    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;

    ~JackServer()
    {
        stop();
        unsetenv("JACK_DEFAULT_SERVER");
        close(_name.lock);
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
        removeLeftovers();
        // Nothing of it is left to wait for.
        static_cast<void>(ftruncate(_name.lock, 0));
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
    struct Name {
        std::string text;
        int lock = -1;
    };

    static constexpr int NAMES = 4;

    static Name takeName()
    {
        const auto lockFor = [](int number) {
            const auto file = std::filesystem::temp_directory_path() /
                              ("velmora-jack-" + std::to_string(getuid()) + "-" + std::to_string(number));
            return Name{"velmora-test-" + std::to_string(number),
                        open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600)};
        };
        for (int number = 0; number < NAMES; ++number) {
            Name name = lockFor(number);
            if (flock(name.lock, LOCK_EX | LOCK_NB) == 0)
                return name;
            close(name.lock);
        }
        Name name = lockFor(getpid() % NAMES);
        flock(name.lock, LOCK_EX);
        return name;
    }

    /// The server of the run that held the name last, if that run was killed, still ends when this run takes the name:
    /// it dies with its run, but a moment later. Till it has gone, JACK refuses a new server of its name. Its number
    /// is in the lock.
    void awaitEarlierServer() const
    {
        std::array<char, 16> text{};
        if (pread(_name.lock, text.data(), text.size() - 1, 0) <= 0)
            return;
        const std::filesystem::path earlier = "/proc/" + std::string(text.data());
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (isJackd(earlier))
            if (std::chrono::steady_clock::now() > limit)
                throw std::runtime_error("An earlier jackd named " + _name.text + " does not end");
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        removeLeftovers();
    }

    static bool isJackd(const std::filesystem::path& process)
    {
        std::ifstream command(process / "comm");
        std::string name;
        return std::getline(command, name) && name == "jackd";
    }

    /// A killed server leaves its socket and semaphores in the shared memory folder, under its name.
    void removeLeftovers() const
    {
        const std::string uid = std::to_string(getuid());
        const std::string socket = "jack_" + _name.text + "_" + uid + "_0";
        const std::string semaphores = "jack_sem." + uid + "_" + _name.text + "_";
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator("/dev/shm", ignored)) {
            const std::string file = entry.path().filename();
            if (file == socket || file.starts_with(semaphores))
                std::filesystem::remove(entry.path(), ignored);
        }
    }

    void spawn()
    {
        // A file rather than a pipe: a server that complains of every late cycle must never wait for a reader.
        _errors.reset(std::tmpfile());
        if (!_errors)
            throw std::runtime_error("No file for the errors of jackd");
        _process = fork();
        if (_process != 0) {
            const std::string number = std::to_string(_process);
            if (ftruncate(_name.lock, 0) != 0 || pwrite(_name.lock, number.data(), number.size(), 0) < 0)
                throw std::runtime_error("Cannot write the number of jackd to its lock");
            return;
        }
        // A server that waits on a client does not heed SIGTERM, and nothing of it is worth keeping without us.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(fileno(_errors.get()), STDERR_FILENO);
        // In synchronous mode the server waits for a late client, so a busy machine loses no message.
        execlp("jackd", "jackd", "--no-realtime", "--sync", "--timeout", "2000", "--name", _name.text.c_str(), "-d",
               "dummy", "-r", _rate.c_str(), "-p", _blockFrames.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }

    /// The server tells nobody that it is ready, so it is asked until a client can join it.
    void waitUntilReady() const
    {
        // A client of the server's own name would take the server's socket.
        const std::string probe = _name.text + "-probe";
        jack_set_error_function([](const char*) {});
        while (true) {
            if (jack_client_t* client = jack_client_open(probe.c_str(), JackNoStartServer, nullptr)) {
                jack_client_close(client);
                return;
            }
            if (waitpid(_process, nullptr, WNOHANG) != 0)
                throw std::runtime_error("jackd did not start: " + errors());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// What the server wrote on its way out, on one line.
    std::string errors() const
    {
        std::string text;
        std::rewind(_errors.get());
        for (int c; (c = std::fgetc(_errors.get())) != EOF;)
            if (c != '\n')
                text += static_cast<char>(c);
            else if (!text.empty() && !text.ends_with("; "))
                text += "; ";
        while (text.ends_with(' ') || text.ends_with(';'))
            text.pop_back();
        return text.empty() ? "it said nothing" : text;
    }

    const Name _name = takeName();
    const std::string _rate;
    const std::string _blockFrames;
    pid_t _process = 0;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> _errors{nullptr, std::fclose};
};

} // namespace velmora
