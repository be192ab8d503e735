#pragma once

#include "sound/devices/Log.h"

#include <jack/jack.h>

#include <atomic>
#include <memory>

namespace velmora::sound {

/// Knows whether a JACK server runs and answers, and never starts one. Once a server has gone, the next client that
/// the process opens makes JACK free all earlier ones behind their owners' backs, so those must be closed before that.
class JackWatch {
public:
    explicit JackWatch(Log log) : _log(std::move(log)) {}
    ~JackWatch() { close(); }

    JackWatch(const JackWatch&) = delete;
    JackWatch& operator=(const JackWatch&) = delete;

    /// Joins the server if that has not happened yet.
    bool findServer();
    bool hasLostServer() const { return *_hasLostServer; }
    /// For when the other clients of the lost server are closed.
    void forgetServer();

private:
    using Client = std::unique_ptr<jack_client_t, decltype(&jack_client_close)>;

    void close();

    const Log _log;
    /// Shared with the server's thread, which may outlive this watch.
    std::shared_ptr<std::atomic<bool>> _hasLostServer = std::make_shared<std::atomic<bool>>(false);
    Client _client{nullptr, jack_client_close};
};

} // namespace velmora::sound
