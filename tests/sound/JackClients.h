#pragma once

#include <jack/jack.h>
#include <jack/midiport.h>
#include <readerwriterqueue/readerwriterqueue.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

// Clients of the running `JackServer` that play and hear the engine in the server's own frames.
namespace velmora {

/// A client of the running JACK server, made to measure in its frames. Its name must be one that no other process
/// opens (`JackServer`).
class JackClient {
public:
    explicit JackClient(const std::string& name)
        : _client(jack_client_open(name.c_str(), JackNoStartServer, nullptr), jack_client_close)
    {
        if (!_client)
            throw std::runtime_error("No JACK server");
    }

    jack_client_t* get() const { return _client.get(); }
    /// The server's frame clock now.
    std::int64_t now() const { return jack_frame_time(get()); }

    void start(JackProcessCallback process, void* self) const
    {
        if (jack_set_process_callback(get(), process, self) != 0 || jack_activate(get()) != 0)
            throw std::runtime_error("The JACK client does not start");
    }
    /// For an owner whose process callback must not outlive it.
    void stop() const { jack_deactivate(get()); }

private:
    std::unique_ptr<jack_client_t, decltype(&jack_client_close)> _client;
};

/// A keyboard that, as a hardware one does through the server, passes each message on one cycle after the frame it
/// was sent on, at the same place in the cycle. It takes that frame from the count of its own cycle: the server's
/// clock read from outside them runs behind them for seconds after the server has been late, so that a message sent
/// by it would miss its cycle.
class TimedKeyboard {
public:
    TimedKeyboard()
        : _port(jack_port_register(_jack.get(), "keys", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0)),
          _cycle(jack_get_buffer_size(_jack.get()))
    {
        jack_set_xrun_callback(_jack.get(), countLateCycle, this);
        _jack.start(process, this);
    }
    ~TimedKeyboard() { _jack.stop(); }

    TimedKeyboard(const TimedKeyboard&) = delete;
    TimedKeyboard& operator=(const TimedKeyboard&) = delete;

    std::int64_t cycle() const { return _cycle; }

    /// Sends on the next cycle, `phase` frames into it, and tells the frame on which it was sent.
    std::int64_t send(int status, int note, int velocity, std::int64_t phase)
    {
        _sent = -1;
        _messages.enqueue({-1,
                           phase,
                           {static_cast<jack_midi_data_t>(status), static_cast<jack_midi_data_t>(note),
                            static_cast<jack_midi_data_t>(velocity)}});
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (_sent < 0)
            if (std::chrono::steady_clock::now() > limit)
                throw std::runtime_error("The keyboard's server runs no cycle");
            else
                std::this_thread::yield();
        return _sent;
    }

    /// How many messages it passed on later than they were due, as it would if it missed a cycle.
    int late() const { return _late; }
    /// How many cycles the server ran late.
    int lateCycles() const { return _lateCycles; }

private:
    struct Message {
        std::int64_t sent = -1;
        std::int64_t phase = 0;
        std::array<jack_midi_data_t, 3> bytes{};
    };

    static int process(jack_nframes_t frames, void* self)
    {
        auto& keyboard = *static_cast<TimedKeyboard*>(self);
        void* const buffer = jack_port_get_buffer(keyboard._port, frames);
        jack_midi_clear_buffer(buffer);
        const std::int64_t cycleStart = jack_last_frame_time(keyboard._jack.get());
        while (Message* message = keyboard._messages.peek()) {
            if (message->sent < 0)
                keyboard._sent = message->sent = cycleStart + message->phase;
            const std::int64_t due = message->sent + keyboard._cycle - cycleStart;
            if (due >= frames)
                break;
            if (due < 0)
                ++keyboard._late;
            const std::int64_t offset = std::max<std::int64_t>(due, 0);
            jack_midi_event_write(buffer, static_cast<jack_nframes_t>(offset), message->bytes.data(),
                                  message->bytes.size());
            keyboard._messages.pop();
        }
        return 0;
    }

    static int countLateCycle(void* self)
    {
        ++static_cast<TimedKeyboard*>(self)->_lateCycles;
        return 0;
    }

    JackClient _jack{"Keyboard " + std::to_string(getpid())};
    jack_port_t* const _port;
    const std::int64_t _cycle;
    moodycamel::ReaderWriterQueue<Message> _messages{64};
    std::atomic<std::int64_t> _sent = -1;
    std::atomic<int> _late = 0;
    std::atomic<int> _lateCycles = 0;
};

/// Listens to the left channel of the engine's output, and tells the frame on which a sound starts.
///
/// It asks the server for the engine's port through its own client. A sound library that lists devices opens clients
/// of fixed names to do so, and a client's socket is named after the client alone: one that opens at the same moment
/// on another run's server takes the socket, the client fails, and the list leaves out the engine. For the same
/// reason its own name bears the process's number.
class FrameProbe {
public:
    FrameProbe()
        : _port(jack_port_register(_jack.get(), "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0)),
          _rate(jack_get_sample_rate(_jack.get()))
    {
        _jack.start(process, this);
        const std::unique_ptr<const char*, decltype(&jack_free)> outputs(
            jack_get_ports(_jack.get(), "^Velmora:", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput), jack_free);
        if (!outputs || !*outputs || jack_connect(_jack.get(), *outputs.get(), jack_port_name(_port)) != 0)
            throw std::runtime_error("The engine is not playing through JACK");
    }
    ~FrameProbe() { _jack.stop(); }

    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;

    std::int64_t now() const { return _jack.now(); }
    /// The peak of the latest cycle.
    float level() const { return _level; }
    /// How much sound has passed.
    double seconds() const { return static_cast<double>(_heard) / _rate; }

    /// A condition that holds once this much more sound has passed.
    auto after(double seconds) const
    {
        return [this, end = this->seconds() + seconds] { return this->seconds() >= end; };
    }

    /// The next frame louder than `threshold`, once it has come.
    void listen(float threshold)
    {
        _onset = -1;
        _threshold = threshold;
    }
    std::optional<std::int64_t> onset() const
    {
        const std::int64_t onset = _onset;
        return onset >= 0 ? std::optional(onset) : std::nullopt;
    }

private:
    static int process(jack_nframes_t frames, void* self)
    {
        auto& probe = *static_cast<FrameProbe*>(self);
        const auto* samples = static_cast<const float*>(jack_port_get_buffer(probe._port, frames));
        const std::int64_t cycleStart = jack_last_frame_time(probe._jack.get());
        float peak = 0;
        for (jack_nframes_t i = 0; i < frames; ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            if (probe._onset < 0 && std::abs(samples[i]) > probe._threshold)
                probe._onset = cycleStart + i;
        }
        probe._level = peak;
        probe._heard += frames;
        return 0;
    }

    JackClient _jack{"Probe " + std::to_string(getpid())};
    jack_port_t* const _port;
    const double _rate;
    std::atomic<float> _level = 0;
    std::atomic<std::int64_t> _heard = 0;
    std::atomic<float> _threshold = std::numeric_limits<float>::infinity();
    std::atomic<std::int64_t> _onset = -1;
};

} // namespace velmora
