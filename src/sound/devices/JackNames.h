#pragma once

#include <rtaudio/RtAudio.h>

#include <optional>
#include <string>
#include <string_view>

// JACK names a client's socket after the client and the user, not the server. So two processes of one user that open
// clients of one name at the same moment, even on two servers, take each other's socket: one open fails, or never
// returns.
namespace velmora::sound {

/// A name for a client that no user sees, which no other process uses.
std::string privateJackName(std::string_view role);

/// The turn of this process to open clients of names that every run of the program shares: the stream and the
/// keyboard's listener, which users see, and the sound library's own clients, which list the devices. Runs of one
/// user take turns through a lock beside the sockets. The turn is held around a call to the server, never inside it,
/// so that a call left behind does not keep it: nobody holds it much longer than the server's patience, and nobody
/// waits longer for it.
class SharedJackNameTurn {
public:
    SharedJackNameTurn();
    ~SharedJackNameTurn();

    SharedJackNameTurn(const SharedJackNameTurn&) = delete;
    SharedJackNameTurn& operator=(const SharedJackNameTurn&) = delete;

private:
    int _lock = -1;
};

/// A turn for a call that opens clients of `api`; only JACK needs one.
std::optional<SharedJackNameTurn> sharedJackNameTurnFor(RtAudio::Api api);

} // namespace velmora::sound
