#include "sound/devices/JackWatch.h"

namespace velmora::sound {

bool JackWatch::findServer()
{
    if (!_client) {
        // Every look would otherwise print that no server runs.
        jack_set_error_function([](const char*) {});
        _client.reset(jack_client_open("Velmora watch", JackNoStartServer, nullptr));
        const auto onShutdown = [](void* self) { static_cast<JackWatch*>(self)->_hasLostServer = true; };
        if (_client)
            jack_on_shutdown(_client.get(), onShutdown, this);
    }
    return _client && !_hasLostServer;
}

void JackWatch::forgetServer()
{
    _client.reset();
    _hasLostServer = false;
}

} // namespace velmora::sound
