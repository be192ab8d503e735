/*
 * Holds one private client open on the JACK server, whose shutdown callback sets a flag when the
 * server goes. Once set, the flag keeps findServer false until forgetServer closes the client and
 * allows a new one.
 */
#include "sound/devices/JackWatch.h"

#include "sound/devices/JackNames.h"
#include "sound/devices/SoundServer.h"

namespace velmora::sound {

bool JackWatch::findServer()
{
    SoundServer& server = SoundServer::jack();
    if (!_client && server.answers()) {
        // Every look would otherwise print that no server runs.
        jack_set_error_function([](const char*) {});
        auto opened = server.call(_log, [name = privateJackName("watch")] {
            return Client(jack_client_open(name.c_str(), JackNoStartServer, nullptr), jack_client_close);
        });
        // The outer value is missing when the call gave no result, the inner one when no client
        // could be opened.
        if (opened && *opened) {
            _client = std::move(*opened);
            const auto onShutdown = [](void* lost) { *static_cast<std::atomic<bool>*>(lost) = true; };
            jack_on_shutdown(_client.get(), onShutdown, _hasLostServer.get());
        }
    }
    return _client && !*_hasLostServer && server.answers();
}

void JackWatch::forgetServer()
{
    close();
    // A fresh flag, not a cleared one: the old client may still be closing and set its own.
    _hasLostServer = std::make_shared<std::atomic<bool>>(false);
}

void JackWatch::close()
{
    // Holding the flag here keeps it alive until the client that writes to it has closed.
    if (_client)
        SoundServer::jack().close([client = _client.release(), lost = _hasLostServer] { jack_client_close(client); });
}

} // namespace velmora::sound
