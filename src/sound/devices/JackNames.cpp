/*
 * Keeps JACK client names from clashing, either by putting the process id into the name or by a
 * per-user file lock held while a shared name is being opened. The lock is a courtesy: when it
 * cannot be had, the caller goes on without it.
 */
#include "sound/devices/JackNames.h"

#include "sound/devices/SoundServer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace velmora::sound {
namespace {

using namespace std::chrono_literals;

// Longer than the server's patience, so a holder that waits all of it can still let go before the
// next in line gives up.
constexpr auto LONGEST_WAIT = SoundServer::PATIENCE + 1s;
constexpr auto WAIT_STEP = 1ms;

} // namespace

std::string privateJackName(std::string_view role)
{
    return "Velmora " + std::string(role) + " " + std::to_string(getpid());
}

SharedJackNameTurn::SharedJackNameTurn()
{
    // Where JACK keeps the sockets whose names clash, and, like them, per user.
    const std::string path = "/dev/shm/velmora-jack-names-" + std::to_string(getuid());
    // Close-on-exec keeps a started program from inheriting the descriptor, which would hold the
    // lock on after this process closed it.
    _lock = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (_lock < 0)
        return;
    const auto giveUp = std::chrono::steady_clock::now() + LONGEST_WAIT;
    // Polls without blocking, since a blocking flock has no time limit.
    while (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > giveUp) {
            close(_lock);
            _lock = -1;
            return;
        }
        std::this_thread::sleep_for(WAIT_STEP);
    }
}

SharedJackNameTurn::~SharedJackNameTurn()
{
    // Closing lets go of the lock.
    if (_lock >= 0)
        close(_lock);
}

std::optional<SharedJackNameTurn> sharedJackNameTurnFor(RtAudio::Api api)
{
    // Built in place, as a turn can be neither copied nor moved.
    if (api == RtAudio::UNIX_JACK)
        return std::optional<SharedJackNameTurn>(std::in_place);
    return std::nullopt;
}

} // namespace velmora::sound
