/*
 * Looks up each named call in a table of handlers, which drive the audio output, the MIDI ports
 * and the mixer. Sound takes another path: the output asks `render` for blocks, which the mixer
 * fills, and keys from the MIDI input reach the piano through `hearInput`. The end of a count-in,
 * keys and log lines wait inside the engine. The doorbell wakes the host, which fetches them
 * through `takeStatus`.
 */
#include "sound/SoundEngine.h"

#include "platform/core/Connection.h"
#include "platform/core/Number.h"
#include "sound/Doorbell.h"
#include "sound/devices/AudioOutput.h"
#include "sound/devices/JackWatch.h"
#include "sound/devices/MidiInput.h"
#include "sound/devices/SoundServer.h"
#include "sound/mixer/Mixer.h"

#include <deque>
#include <map>

namespace velmora::sound {
namespace {

using namespace std::chrono_literals;

/// The arguments of one call, each read as the operation needs it. One that is missing reads as nothing.
class Arguments {
public:
    explicit Arguments(std::span<const NativeValue> values) : _values(values) {}

    double real(std::size_t position = 0) const { return nativeNumber(at(position)); }
    std::uint32_t whole(std::size_t position = 0) const { return toUint(real(position)); }
    std::string text(std::size_t position = 0) const { return nativeText(at(position)); }
    // A level that is left out means full, 1, where `real` would read it as nothing.
    double gain(std::size_t position = 0) const { return position < _values.size() ? real(position) : 1; }

    template <typename Entry>
    std::vector<Entry> list() const
    {
        // A list of the other type, or no list at all, gives an empty one, so the operation does
        // its work on no entries.
        const auto* entries = std::get_if<std::vector<Entry>>(&at(0));
        return entries ? *entries : std::vector<Entry>();
    }

private:
    const NativeValue& at(std::size_t position) const
    {
        static const NativeValue NOTHING;
        return position < _values.size() ? _values[position] : NOTHING;
    }

    std::span<const NativeValue> _values;
};

// A key reads as "60,100" for key 60 at velocity 100, and the pedal as "+" or "-".
std::string textOf(KeyMessage message)
{
    if (message.key == KeyMessage::PEDAL)
        return message.isDown() ? "+" : "-";
    return std::to_string(message.key) + "," + std::to_string(message.velocity);
}

// `call` and `takeStatus` share the last MIDI message without a lock, and the output's choice and
// the click sounds have none here either, so both belong on one thread. The mutex guards only the
// log.
class SoundEngine final : public NativeModule {
public:
    explicit SoundEngine(Wake wake) : _doorbell(std::move(wake))
    {
        defineMidiOperations();
        defineOutputOperations();
        definePianoOperations();
        defineRecordingOperations();
        defineTrackOperations();
        defineClickOperations();
    }

    NativeValue call(std::string_view operation, std::span<const NativeValue> arguments) override;
    std::optional<NativeStatus> takeStatus() override;

private:
    template <typename Operation>
    void define(std::string_view name, Operation operation);
    void defineLevel(std::string_view name, Level& level);
    void defineMidiOperations();
    void defineOutputOperations();
    void definePianoOperations();
    void defineRecordingOperations();
    void defineTrackOperations();
    void defineClickOperations();

    void log(std::string line);
    void logFailure(std::string_view activity, auto&& work);
    void leaveJack();
    void render(std::span<Frame> block, std::optional<Arrival> keysFrom);
    void hearInput(KeyMessage message);
    void playNote(std::uint32_t note, std::uint32_t velocity);
    void loadPiano(const std::string& folder);
    TrackPlayer::Slots slotsIn(const Arguments& arguments);
    ClickPlayer::Map clickMapIn(const Arguments& arguments);

    // The keys are views, so a name given to `define` must live as long as the engine. String
    // literals do.
    std::map<std::string_view, std::function<NativeValue(const Arguments&)>> _operations;
    std::map<std::string, std::shared_ptr<const Sound>> _clickSounds;
    std::string _lastMidiMessage;
    KeyQueue _unreportedKeys;
    std::mutex _logMutex;
    std::deque<std::string> _unreportedLog;
    /// The engine's `log`, as the devices take it.
    const Log _logLine{[this](std::string line) { log(std::move(line)); }};
    Mixer _mixer;
    JackWatch _jack{_logLine};
    MidiPorts<RtMidiOut> _midiOutputs{_logLine};

    // Each of these has a thread that uses what is declared before it.
    Doorbell _doorbell;
    // Its thread logs and so rings the doorbell, which must therefore be there first and go last.
    // Destroying the engine waits for a load that is still under way.
    std::jthread _pianoLoader;
    Ticker _fileWorker{25ms, [this] { _mixer.serveFiles(); }};
    // Opens its device while it is constructed, so `render` may run before `_input` exists. It may
    // use only members declared above this one.
    AudioOutput _output{[this](std::span<Frame> block, std::optional<Arrival> keysFrom) { render(block, keysFrom); },
                        _logLine};
    MidiInput _input{[this](KeyMessage message) { hearInput(message); }, _logLine};
};

// Logs a standard exception as "activity: reason" and goes on. On the piano's loading thread, one
// that got out would end the process.
void SoundEngine::logFailure(std::string_view activity, auto&& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        log(std::string(activity) + ": " + error.what());
    }
}

// A name that is not in the table throws to the caller. An operation that fails is logged under
// its name and answers with nothing.
NativeValue SoundEngine::call(std::string_view operation, std::span<const NativeValue> arguments)
{
    const auto found = _operations.find(operation);
    if (found == _operations.end())
        throw std::invalid_argument("The sound engine has no operation " + std::string(operation));
    if (_jack.hasLostServer())
        leaveJack();
    NativeValue answer;
    logFailure(operation, [&] { answer = found->second(Arguments(arguments)); });
    return answer;
}

// Gives one status a call: the end of a count-in before keys, and keys before log lines. One wake
// may stand for several events, so the host has to ask until it gets nothing.
std::optional<NativeStatus> SoundEngine::takeStatus()
{
    if (_mixer.countIn.takeCompletion())
        return NativeStatus{"countInEvent"};
    if (const auto message = _unreportedKeys.pop()) {
        // The status carries no text. The host reads it with "getLastMidiMessage" before it takes
        // the next status, which may replace it with a later key.
        _lastMidiMessage = textOf(*message);
        return NativeStatus{"midiEvent"};
    }
    const std::scoped_lock lock(_logMutex);
    if (_unreportedLog.empty())
        return std::nullopt;
    NativeStatus status{"debugEvent", std::move(_unreportedLog.front())};
    _unreportedLog.pop_front();
    return status;
}

/// `operation` may leave out the arguments, and answers with nothing, a number or a text.
template <typename Operation>
void SoundEngine::define(std::string_view name, Operation operation)
{
    _operations[name] = [operation](const Arguments& arguments) -> NativeValue {
        using Answer = decltype(callHandler(operation, arguments));
        // A handler without a result must be called as a statement of its own, since there is no
        // value to convert.
        if constexpr (std::is_void_v<Answer>) {
            callHandler(operation, arguments);
            return {};
        } else if constexpr (std::is_arithmetic_v<Answer>) {
            // Counts, channels and rates of whatever integer type go out as the one number type,
            // so a count of 3 answers 3.0.
            return static_cast<double>(callHandler(operation, arguments));
        } else {
            return callHandler(operation, arguments);
        }
    };
}

// The level is held by reference, so it must outlive the table. Those passed here are part of
// `_mixer`.
void SoundEngine::defineLevel(std::string_view name, Level& level)
{
    define(name, [&level](const Arguments& a) { level.set(a.gain()); });
}

void SoundEngine::defineMidiOperations()
{
    // Asking for the count refreshes the list, and asking for a name reads it as it stands, so the
    // count comes first. This holds for the outputs below as well.
    define("getMidiInDeviceCount", [this] { return _input.refresh(_jack.findServer()).size(); });
    define("getMidiInDeviceName", [this](const Arguments& a) { return _input.ports().at(a.whole()).name; });
    define("setCurrentMidiInputDevice", [this](const Arguments& a) { _input.select(a.whole()); });
    define("getLastMidiMessage", [this] { return _lastMidiMessage; });
    define("getMidiOutDeviceCount", [this] { return _midiOutputs.refresh(_jack.findServer()).size(); });
    define("getMidiOutDeviceName", [this](const Arguments& a) { return _midiOutputs.list().at(a.whole()).name; });
}

void SoundEngine::defineOutputOperations()
{
    define("getNumAudioDevicesTypes", [this] { return _output.types().size(); });
    define("getAudioDeviceTypeName", [this](const Arguments& a) { return _output.types().at(a.whole()).name; });
    define("setCurrentAudioDeviceType", [this](const Arguments& a) { _output.selectType(a.whole()); });
    // Devices are those of the selected type, so an index obtained before a change of type may
    // mean another device afterwards.
    define("getNumAudioDevices", [this] { return _output.devices().size(); });
    define("getAudioDeviceName", [this](const Arguments& a) { return _output.devices().at(a.whole()).name; });
    define("setCurrentAudioDevice", [this](const Arguments& a) { _output.selectDevice(a.whole()); });
    // None of the sound systems has a panel of its own.
    define("hasCustomControlPanel", [] { return 0; });
    // Does nothing, but has to be in the table, as `call` throws on a name it does not find.
    define("launchCustomControlPanel", [] {});
    define("getNumAudioOutputChannels", [this] { return _output.device().channelCount; });
    // Channels count from 0 in calls and from 1 in names: index 0 is "Output 1".
    define("getAudioOutputChannelName", [](const Arguments& a) { return "Output " + numberText(a.whole() + 1.0); });
    define("setCurrentAudioOutputChannels",
           [this](const Arguments& a) { _output.selectChannels(a.whole(0), a.whole(1)); });
    define("getNumSampleRates", [this] { return _output.device().offeredRates().size(); });
    define("getSampleRate",
           [this](const Arguments& a) { return numberText(_output.device().offeredRates().at(a.whole())); });
    define("setSampleRate", [this](const Arguments& a) { _output.selectRate(a.whole()); });
    define("getMinimumAudioLatency", [] { return AudioOutput::MINIMUM_LATENCY; });
    define("getMaximumAudioLatency", [] { return AudioOutput::MAXIMUM_LATENCY; });
    define("getDefaultAudioLatency", [] { return AudioOutput::DEFAULT_LATENCY; });
    define("setAudioLatency", [this](const Arguments& a) { _output.setLatency(a.whole()); });
}

void SoundEngine::definePianoOperations()
{
    // Only the second argument, the folder, is used.
    define("setRenderingMethod", [this](const Arguments& a) { loadPiano(a.text(1)); });
    defineLevel("setPianoVolume", _mixer.piano.volume);
    defineLevel("setBrightness", _mixer.piano.brightness);
    defineLevel("setReverbWetLevel", _mixer.piano.wetLevel);
    defineLevel("setReverbDryLevel", _mixer.piano.dryLevel);
    defineLevel("setReverbRoomSize", _mixer.piano.roomSize);
    defineLevel("setReverbDamping", _mixer.piano.damping);
    defineLevel("setReverbWidth", _mixer.piano.width);
    define("notePressed", [this](const Arguments& a) { playNote(a.whole(0), a.whole(1)); });
    // A release is a note of velocity 0, so "notePressed" with velocity 0 does the same.
    define("noteReleased", [this](const Arguments& a) { playNote(a.whole(), 0); });
}

void SoundEngine::defineRecordingOperations()
{
    define("startRecording", [this](const Arguments& a) { _mixer.recorder.start(a.gain()); });
    define("stopRecording", [this] { _mixer.recorder.stop(); });
    define("cancelRecording", [this] { _mixer.recorder.discardLast(); });
    define("saveLastRecording", [this](const Arguments& a) { _mixer.recorder.saveLast(a.text()); });
}

void SoundEngine::defineTrackOperations()
{
    define("setSourceFileForWavTrack", [this](const Arguments& a) { _mixer.tracks.setSource(a.whole(0), a.text(1)); });
    define("startWavTracks", [this](const Arguments& a) { _mixer.tracks.start(slotsIn(a)); });
    define("stopWavTracks", [this](const Arguments& a) { _mixer.tracks.stop(slotsIn(a)); });
    define("getWavPosition", [this](const Arguments& a) { return _mixer.tracks.position(a.whole()); });
    define("setWavPosition", [this](const Arguments& a) { _mixer.tracks.seek(a.whole(0), a.real(1)); });
    define("setWavVolume", [this](const Arguments& a) { _mixer.tracks.volume(a.whole(0)).set(a.gain(1)); });
}

void SoundEngine::defineClickOperations()
{
    define("setMetronomeTickMap", [this](const Arguments& a) { _mixer.metronome.setMap(clickMapIn(a)); });
    define("startMetronome", [this](const Arguments& a) { _mixer.metronome.loop(a.real(0), a.real(1)); });
    define("stopMetronome", [this] { _mixer.metronome.stop(); });
    defineLevel("setMetronomeVolume", _mixer.metronome.volume);
    define("setCountInMap", [this](const Arguments& a) { _mixer.countIn.setMap(clickMapIn(a)); });
    define("startCountIn", [this](const Arguments& a) {
        // The start of a take is when a pause does least harm and sound is missed most.
        _output.recover();
        // Follows the recovery, as a count-in started earlier would run on while the silent
        // stream's frames are thrown away.
        _mixer.countIn.playOnce(a.whole());
    });
    define("stopCountIn", [this] { _mixer.countIn.stop(); });
    defineLevel("setCountInVolume", _mixer.countIn.volume);
}

// Can be called from any of the engine's threads. It locks and allocates, so `render` and
// `hearInput` ring the doorbell themselves instead of logging.
void SoundEngine::log(std::string line)
{
    const std::scoped_lock lock(_logMutex);
    _unreportedLog.push_back(std::move(line));
    _doorbell.ring();
}

// Passes false where the operations pass what `findServer` says, so both port lists are refreshed
// without a JACK server before the watch forgets it.
void SoundEngine::leaveJack()
{
    log("The JACK server has gone");
    _input.refresh(false);
    _midiOutputs.refresh(false);
    _jack.forgetServer();
}

void SoundEngine::render(std::span<Frame> block, std::optional<Arrival> keysFrom)
{
    if (_mixer.render(block, keysFrom))
        _doorbell.ring();
}

void SoundEngine::hearInput(KeyMessage message)
{
    // The piano comes first, so that reporting does not delay the sound. The push must precede the
    // ring, or the host could wake, find no key and leave this one waiting until the next ring.
    _mixer.piano.playFromInput(message);
    _unreportedKeys.push(message);
    _doorbell.ring();
}

void SoundEngine::playNote(std::uint32_t note, std::uint32_t velocity)
{
    // Checked before the number is cut to eight bits, where 300 would become 44. A note that is
    // too high is dropped without a log line, while a velocity that is too high is lowered to the
    // full one.
    if (note <= KeyMessage::HIGHEST_NOTE)
        _mixer.piano.play({static_cast<std::uint8_t>(note),
                           static_cast<std::uint8_t>(std::min<std::uint32_t>(velocity, KeyMessage::FULL_VELOCITY))});
}

void SoundEngine::loadPiano(const std::string& folder)
{
    // Returns at once. The new thread takes over the earlier one and waits for it, so loads run
    // one at a time in the order they were asked for, and the last folder wins. Moving the old
    // thread out also leaves the member empty; assigning over a running one would block the caller
    // until it ended.
    _pianoLoader = std::jthread([this, folder, earlier = std::move(_pianoLoader)]() mutable {
        // The first load has no predecessor, and joining an empty thread throws.
        if (earlier.joinable())
            earlier.join();
        logFailure("The piano is silent", [&] {
            _mixer.piano.load(folder);
            log("The piano is ready");
        });
    });
}

TrackPlayer::Slots SoundEngine::slotsIn(const Arguments& arguments)
{
    TrackPlayer::Slots slots;
    for (const double number : arguments.list<double>())
        if (const std::uint32_t slot = toUint(number); slot < slots.size())
            slots.set(slot);
        else
            log("There is no track " + numberText(number));
    return slots;
}

// Gives one entry for each file named, in order. Of three files with the second unreadable, the
// map still has three entries and the middle one is empty, so the third beat keeps its place.
ClickPlayer::Map SoundEngine::clickMapIn(const Arguments& arguments)
{
    ClickPlayer::Map map;
    for (const std::string& file : arguments.list<std::string>()) {
        std::shared_ptr<const Sound>& sound = _clickSounds[file];
        // A file is read once and then shared by its beats and by later maps. A failed read leaves
        // the entry null, so the file is tried again the next time it is named.
        if (!sound)
            logFailure("A beat is silent", [&] { sound = std::make_shared<Sound>(readSound(file)); });
        map.push_back(sound ? sound : std::make_shared<Sound>());
    }
    return map;
}

} // namespace

// Returns once an output is open, if only the silent one. The piano is loaded only by
// "setRenderingMethod". `wake` is called on the doorbell's thread, not on the caller's.
std::unique_ptr<NativeModule> startSoundEngine(NativeModule::Wake wake)
{
    return std::make_unique<SoundEngine>(std::move(wake));
}

bool soundServersAnswer()
{
    return SoundServer::jack().answers() && SoundServer::of(RtAudio::LINUX_PULSE)->answers();
}

} // namespace velmora::sound
