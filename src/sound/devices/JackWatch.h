#pragma once

#include <jack/jack.h>

#include <atomic>
#include <memory>

namespace velmora::sound {

/// Knows whether a JACK server runs, and never starts one. Once a server has gone, the next client that the process
/// opens makes JACK free all earlier ones behind their owners' backs, so those must be closed before that.
class JackWatch {
public:
    /// Joins the server if that has not happened yet.
    bool findServer();
    bool hasLostServer() const { return _hasLostServer; }
    /// For when the other clients of the lost server are closed.
    void forgetServer();

private:
    std::atomic<bool> _hasLostServer = false;
    std::unique_ptr<jack_client_t, decltype(&jack_client_close)> _client{nullptr, jack_client_close};
};

} // namespace velmora::sound
