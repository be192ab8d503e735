#pragma once

#include "sound/devices/Log.h"

#include <rtaudio/RtAudio.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace velmora::sound {

/// The server behind a sound system's library, which may stop answering: a JACK server that waits for a client
/// that will never come leaves every other client waiting too. A call into the library waits at most `PATIENCE`;
/// one that has not returned by then is left behind on a thread of its own. It may hold the library's locks, so a
/// server that has not answered once is not asked again while the process lives.
class SoundServer {
public:
    static constexpr std::chrono::seconds PATIENCE{3};

    explicit SoundServer(std::string name) : _name(std::move(name)) {}

    static SoundServer& jack();
    /// Nothing for a system that speaks to the card itself.
    static SoundServer* of(RtAudio::Api api);

    bool answers() const { return _answers; }

    /// What `work` answers, or nothing when the server does not answer; `log` hears why, once. As `work` may
    /// outlive the caller, it owns all that it touches. What it throws is thrown here.
    template <typename Work>
    std::optional<std::invoke_result_t<Work&>> call(const Log& log, Work work);
    /// `call` on `server`, or `work` at once for a system without one.
    template <typename Work>
    static std::optional<std::invoke_result_t<Work&>> callOn(SoundServer* server, const Log& log, Work work)
    {
        return server ? server->call(log, std::move(work)) : work();
    }

    /// Runs `closing`, which ends a client of the server, within the same patience, or without waiting at all
    /// when the server does not answer, so that it ends if the server comes back.
    void close(std::function<void()> closing);

private:
    void stopAsking(const Log& log);

    const std::string _name;
    std::atomic<bool> _answers = true;
};

/// Deletes a client through its server's `close`, or at once when it has none.
template <typename Client>
struct ServerCloser {
    SoundServer* server = nullptr;

    void operator()(Client* client) const
    {
        if (server)
            server->close([client] { delete client; });
        else
            delete client;
    }
};

template <typename Client>
using ServerClient = std::unique_ptr<Client, ServerCloser<Client>>;

template <typename Work>
std::optional<std::invoke_result_t<Work&>> SoundServer::call(const Log& log, Work work)
{
    using Answer = std::invoke_result_t<Work&>;
    if (!_answers)
        return std::nullopt;
    std::packaged_task<Answer()> task(std::move(work));
    std::future<Answer> answer = task.get_future();
    // The thread owns the task, so a call that returns late answers into nothing and frees what it made.
    std::thread(std::move(task)).detach();
    if (answer.wait_for(PATIENCE) == std::future_status::ready)
        return answer.get();
    stopAsking(log);
    return std::nullopt;
}

} // namespace velmora::sound
