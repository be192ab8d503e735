#include "sound/devices/AudioStream.h"

#include "sound/devices/JackNames.h"
#include "sound/mixer/Piano.h"

#include <jack/jack.h>

#include <mutex>
#include <vector>

namespace velmora::sound {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t PIECE = 256;
constexpr auto CLOCK_PAUSE = 4ms;
constexpr auto WATCH_PAUSE = 500ms;
/// A device that has gone may swallow whatever it is given. No working one takes this much between two looks.
constexpr std::size_t RUNAWAY_SECONDS = 4;
/// After the computer has slept, the clock does not make up for the time.
constexpr auto LONGEST_CATCH_UP = 1s;
/// Covers the way from the MIDI thread's clock to the queue, and how the device's steady pace is guessed.
constexpr auto KEY_MARGIN = 500us;

/// Frames of the mixer as frames at `rate`, to the nearest.
std::int64_t framesAt(std::uint32_t rate, std::int64_t frames)
{
    const std::int64_t scaled = frames * rate;
    constexpr std::int64_t HALF = SAMPLE_RATE / 2;
    return (scaled >= 0 ? scaled + HALF : scaled - HALF) / SAMPLE_RATE;
}

} // namespace

AudioStream::AudioStream(Setup setup, Render render, Log log)
    : _setup(std::move(setup)), _render(std::move(render)), _log(std::move(log)),
      _resampler(SAMPLE_RATE, _setup.deviceRate(), [this](std::span<Frame> block) {
          renderForDevice(block);
          return block.size();
      })
{
    if (_setup.device.isReal()) {
        openDevice();
        _watchdog.emplace(WATCH_PAUSE, [this] { watchDevice(); });
    } else {
        _timekeeper.emplace(CLOCK_PAUSE, [this] { keepTime(); });
    }
}

/// The device's side of a stream. It may outlive the stream, when the server stops answering while it closes, and
/// then plays silence.
class AudioStream::Device {
public:
    Device(RtAudio::Api api, unsigned channels)
        : _channels(channels), _system(std::make_unique<RtAudio>(api)), system(*_system)
    {
        system.showWarnings(false);
    }

    static int serve(void* output, void*, unsigned frames, double, RtAudioStreamStatus, void* self);

    ~Device()
    {
        // Once the server has gone, the next client that the process opens makes JACK free this one.
        if (!_hasLostServer)
            return;
        static_cast<void>(_server.release());
        // The sound library closes a stream that the server has shut down on a thread of its own, and closing it
        // here as well would close its client twice, so it is kept, and reachable, for the rest of the process.
        static std::mutex keptMutex;
        static auto* const kept = new std::vector<std::unique_ptr<RtAudio>>();
        const std::scoped_lock lock(keptMutex);
        kept->push_back(std::move(_system));
    }

    /// Follows the count of the JACK server that plays the device. That count is the server's, so a client that
    /// does not take part in its cycles reads it as well as the one that plays.
    void followServer()
    {
        _server.reset(jack_client_open(privateJackName("clock").c_str(), JackNoStartServer, nullptr));
        if (!_server)
            return;
        _serverRate = jack_get_sample_rate(_server.get());
        const auto onShutdown = [](void* lost) { *static_cast<std::atomic<bool>*>(lost) = true; };
        jack_on_shutdown(_server.get(), onShutdown, &_hasLostServer);
    }
    /// The frame on which the server's present cycle starts, for a device that a server plays. Device's thread.
    std::optional<ServerFrame> cycleStart() const
    {
        if (!_server || _hasLostServer)
            return std::nullopt;
        return ServerFrame{jack_last_frame_time(_server.get()), _serverRate};
    }
    bool followsServer() const { return _server != nullptr; }

    void connect(AudioStream* stream) { _stream = stream; }
    /// Returns once the device's thread has left the stream.
    void disconnect()
    {
        _stream = nullptr;
        while (_serving > 0)
            std::this_thread::yield();
    }

private:
    const unsigned _channels;
    std::atomic<AudioStream*> _stream = nullptr;
    std::atomic<int> _serving = 0;
    /// Set on the server's thread, which has left by the time the client has closed.
    std::atomic<bool> _hasLostServer = false;
    std::unique_ptr<jack_client_t, decltype(&jack_client_close)> _server{nullptr, jack_client_close};
    std::uint32_t _serverRate = 0;

    /// Last, so that it has closed before the rest goes.
    std::unique_ptr<RtAudio> _system;

public:
    RtAudio& system;
};

int AudioStream::Device::serve(void* output, void*, unsigned frames, double, RtAudioStreamStatus, void* self)
{
    auto& device = *static_cast<Device*>(self);
    ++device._serving;
    if (AudioStream* const stream = device._stream)
        stream->serveDevice(static_cast<float*>(output), frames, device.cycleStart());
    else
        std::fill_n(static_cast<float*>(output), frames * device._channels, 0.0F);
    --device._serving;
    return 0;
}

AudioStream::~AudioStream()
{
    // The watchdog starts and ends the timekeeper.
    _watchdog.reset();
    if (_device)
        _device->disconnect();
}

void AudioStream::openDevice()
{
    SoundServer* const server = SoundServer::of(_setup.device.api);
    auto open = [server, setup = _setup, channels = channelCount()] {
        ServerClient<Device> device(new Device(setup.device.api, channels), {server});
        // Before the device's thread starts to read it.
        if (setup.device.api == RtAudio::UNIX_JACK)
            device->followServer();
        RtAudio::StreamParameters output{.deviceId = setup.device.id, .nChannels = channels};
        RtAudio::StreamOptions options{
            .flags = RTAUDIO_SCHEDULE_REALTIME, .numberOfBuffers = 4, .streamName = "Velmora"};
        unsigned blockFrames = setup.blockFrames;
        device->system.openStream(&output, nullptr, RTAUDIO_FLOAT32, setup.deviceRate(), &blockFrames, Device::serve,
                                  device.get(), &options);
        device->system.startStream();
        return device;
    };
    _isAudible = true;
    auto opened = [&] {
        const auto turn = sharedJackNameTurnFor(_setup.device.api);
        return SoundServer::callOn(server, _log, std::move(open));
    }();
    if (!opened)
        throw std::runtime_error("its server does not answer");
    _device = std::move(*opened);
    _device->connect(this);
    if (_setup.device.api == RtAudio::UNIX_JACK && !_device->followsServer())
        _log("The JACK server's frame count cannot be read; keys are timed by the clock, less evenly");
}

void AudioStream::serveDevice(float* output, unsigned frames, std::optional<ServerFrame> cycleStart)
{
    if ((_framesSinceWatch += frames) > RUNAWAY_SECONDS * _setup.deviceRate())
        _hasRunAway = true;
    // Asking RtAudio to abort a dead stream makes it throw on this thread, so the stream is only slowed down.
    if (_hasRunAway)
        std::this_thread::sleep_for(CLOCK_PAUSE);
    if (frames > _largestAsk) {
        _keyDelayFrames = keyDelay(_largestAsk = frames);
        _keyDelay = std::chrono::round<Moment::duration>(FrameDuration(_keyDelayFrames)) + KEY_MARGIN;
    }
    _heardNext = _renderedForDevice - std::llround(_resampler.sourceFramesAhead());
    _heardNextOnServer = cycleStart;
    _clock.observe(std::chrono::steady_clock::now(), _heardNext);
    fill({output, frames * channelCount()});
}

void AudioStream::fill(std::span<float> interleaved)
{
    const std::size_t channels = channelCount();
    const float gain = _setup.leftChannel == _setup.rightChannel ? 0.5F : 1;

    std::ranges::fill(interleaved, 0);
    std::array<Frame, PIECE> storage;
    while (_isAudible && !_hasRunAway && !interleaved.empty()) {
        const auto piece = std::span(storage).first(std::min(PIECE, interleaved.size() / channels));
        _resampler.read(piece);
        for (const Frame frame : piece) {
            interleaved[_setup.leftChannel] += frame.left * gain;
            interleaved[_setup.rightChannel] += frame.right * gain;
            interleaved = interleaved.subspan(channels);
        }
    }
}

void AudioStream::renderForDevice(std::span<Frame> block)
{
    renderAlone(block, keysFor(_renderedForDevice));
    _renderedForDevice += std::ssize(block);
}

std::optional<Arrival> AudioStream::keysFor(std::int64_t frame) const
{
    const std::optional<Moment> heard = _clock.momentOf(frame);
    if (!heard)
        return std::nullopt;
    Arrival keys{*heard - _keyDelay};
    if (const auto server = _heardNextOnServer) {
        const std::int64_t sinceHeard = framesAt(server->rate, frame - _keyDelayFrames - _heardNext);
        keys.serverFrame = ServerFrame{server->frame + static_cast<std::uint32_t>(sinceHeard), server->rate};
    }
    return keys;
}

std::int64_t AudioStream::keyDelay(unsigned deviceFrames) const
{
    // The device asks for a block at a time, and the mixer may render ahead of what it asked for: the resampler up
    // to its fill, the piano up to a piece when blocks do not fall on its pieces.
    const unsigned deviceRate = _setup.deviceRate();
    const auto blockFrames = (std::int64_t{deviceFrames} * SAMPLE_RATE + deviceRate - 1) / deviceRate;
    std::int64_t ahead = 0;
    if (deviceRate != SAMPLE_RATE)
        ahead = Resampler::MOST_AHEAD;
    else if (deviceFrames % Piano::PIECE != 0)
        ahead = Piano::PIECE;
    return blockFrames + ahead;
}

void AudioStream::renderAlone(std::span<Frame> block, std::optional<Arrival> keysFrom)
{
    // Device and clock can meet for a moment when one takes over from the other.
    if (_isRendering.test_and_set(std::memory_order_acquire)) {
        std::ranges::fill(block, Frame{});
        return;
    }
    _render(block, keysFrom);
    _isRendering.clear(std::memory_order_release);
}

void AudioStream::watchDevice()
{
    const bool works = _framesSinceWatch.exchange(0) > 0 && !_hasRunAway;
    if (_isAudible.exchange(works) == works)
        return;
    if (works) {
        _timekeeper.reset();
        _log("The audio device " + _setup.device.name + " is playing again");
    } else {
        _renderedUntil = std::chrono::steady_clock::now();
        _timekeeper.emplace(CLOCK_PAUSE, [this] { keepTime(); });
        _log("The audio device " + _setup.device.name + " has stopped; going on without sound");
    }
}

void AudioStream::keepTime()
{
    constexpr auto PIECE_TIME = std::chrono::round<Time::duration>(FrameDuration(PIECE));
    const Time now = std::chrono::steady_clock::now();
    std::array<Frame, PIECE> unheard;
    _renderedUntil = std::max<Time>(_renderedUntil, now - LONGEST_CATCH_UP);
    for (; _renderedUntil + PIECE_TIME <= now; _renderedUntil += PIECE_TIME)
        renderAlone(unheard, std::nullopt);
}

} // namespace velmora::sound
