/*
 * Answers the native bridge from lists and values that a test sets, and keeps a record of what was
 * asked. A call through the bridge reaches Module, which records it, lets it steer the count-in
 * and then looks up an answer. In the other direction sendStatus queues a status and wakes the
 * bridge, and takeStatus hands the queue out from the front.
 */
#pragma once

#include "app/audio/native/VelmoraJUCE.h"

#include <deque>
#include <filesystem>
#include <map>

namespace velmora {

/// Stands behind the bridge in the place of the engine: it records calls, offers devices, completes count-ins on the
/// current clock and plays keys. As from the real one, a status arrives only when the clock next runs its timers
/// (`clock.advance(0ms)`). It must outlive the wrapper.
class FakeSoundEngine {
public:
    using Texts = std::vector<std::string>;

    /// A bridge with nothing but this engine installed.
    NativeBridge bridge;

    FakeSoundEngine() { installIn(bridge); }
    // The factory in the bridge holds a pointer to this object, so a copy's bridge could answer
    // for the wrong engine.
    FakeSoundEngine(const FakeSoundEngine&) = delete;
    FakeSoundEngine& operator=(const FakeSoundEngine&) = delete;

    void installIn(NativeBridge& target)
    {
        target.install(VelmoraJUCE::EXTENSION_ID,
                       [this](NativeModule::Wake wake) { return std::make_unique<Module>(*this, std::move(wake)); });
    }

    // The message is the note and the velocity as text, so press(60) sends "60,100".
    void press(int note, int velocity = 100) { sendMidi(std::to_string(note) + "," + std::to_string(velocity)); }
    // As in MIDI itself, a velocity of 0 means a release: "60,0".
    void release(int note) { press(note, 0); }
    void pedal(bool down) { sendMidi(down ? "+" : "-"); }
    void sendMidi(std::string message) { sendStatus("midiEvent", std::move(message)); }

    void sendStatus(std::string code, std::string level = {})
    {
        _statuses.push_back({std::move(code), std::move(level)});
        // While no module exists there is nobody to wake, and the status stays in the queue.
        if (_wake)
            _wake();
    }

    /// The calls since the last time, as in `calls`.
    Texts takeCalls() { return std::exchange(calls, {}); }

    /// Every call but the questions ("get..."): "stopCountIn", "setWavVolume 0 0.6", "startWavTracks [0,1]". A list of
    /// files shows only their stems: "setCountInMap [set,go]".
    Texts calls;

    // In this and the next four lists, an entry's index is the number by which the engine knows
    // it.
    Texts midiInputs;
    Texts deviceTypes{"Server"};
    Texts devices{"Speakers"};
    Texts channels{"Left", "Right"};
    Texts sampleRates{"44100", "48000"};
    /// By operation; these come before any other answer.
    std::map<std::string, NativeValue, std::less<>> answers{
        {"getMinimumAudioLatency", 16.0}, {"getMaximumAudioLatency", 8192.0}, {"getDefaultAudioLatency", 256.0}};
    /// Hears every call as it is made.
    std::function<void(std::string_view operation, std::span<const NativeValue> arguments)> onCall;

private:
    class Module final : public NativeModule {
    public:
        Module(FakeSoundEngine& engine, Wake wake) : _engine(engine) { _engine._wake = std::move(wake); }
        // The engine outlives the module, so sendStatus must not go on calling a wake that belongs
        // to it.
        ~Module() override { _engine._wake = nullptr; }

        NativeValue call(std::string_view operation, std::span<const NativeValue> arguments) override
        {
            // Recording comes first, so onCall can still change `answers` before the reply to this
            // very call is looked up.
            _engine.record(operation, arguments);
            _engine.followCountIn(operation, arguments);
            return _engine.answer(operation, arguments);
        }

        std::optional<NativeStatus> takeStatus() override
        {
            if (_engine._statuses.empty())
                return std::nullopt;
            // Kept after delivery, because getLastMidiMessage asks for the text in a separate
            // call. It gets the status taken last, not the newest one in the queue.
            _engine._delivered = std::move(_engine._statuses.front());
            _engine._statuses.pop_front();
            return _engine._delivered;
        }

    private:
        FakeSoundEngine& _engine;
    };

    // Takes a copy, since it shortens the file names in place: "/sounds/set.wav" becomes "set".
    // Both kinds of list get brackets, even when they are empty.
    static std::string describe(NativeValue argument)
    {
        auto* files = std::get_if<Texts>(&argument);
        if (files)
            for (std::string& file : *files)
                file = std::filesystem::path(file).stem();
        const std::string text = nativeText(argument);
        return files || std::holds_alternative<std::vector<double>>(argument) ? "[" + text + "]" : text;
    }

    void record(std::string_view operation, std::span<const NativeValue> arguments)
    {
        if (!operation.starts_with("get")) {
            std::string& line = calls.emplace_back(operation);
            for (const NativeValue& argument : arguments)
                line.append(" ").append(describe(argument));
        }
        // Questions are left out of `calls`, but are heard here.
        if (onCall)
            onCall(operation, arguments);
    }

    void followCountIn(std::string_view operation, std::span<const NativeValue> arguments)
    {
        if (operation == "setCountInMap") {
            // One file stands for one beat, and the number is kept until startCountIn needs it.
            _countInBeats = std::get<Texts>(arguments[0]).size();
        } else if (operation == "startCountIn") {
            // The argument is in beats per minute: 120 makes a beat of 500 ms, so a map of four
            // files completes after two seconds.
            const Millis beat = 1min / nativeNumber(arguments[0]);
            _countIn = Clock::current().after(beat * _countInBeats, [this] { sendStatus("countInEvent"); });
        } else if (operation == "stopCountIn") {
            _countIn.end();
            // The count-in may have completed with its status still in the queue. Ending the timer
            // would not take that back, so it is removed here, while other statuses keep their
            // order.
            std::erase_if(_statuses, [](const NativeStatus& status) { return status.code == "countInEvent"; });
        }
    }

    NativeValue answer(std::string_view operation, std::span<const NativeValue> arguments) const
    {
        if (const auto found = answers.find(operation); found != answers.end())
            return found->second;
        if (operation == "getLastMidiMessage")
            return _delivered.level;
        // Each row pairs the question for a count and the question for a name with the list that
        // answers both. The lists are held by reference, so a test may change them between calls.
        const std::tuple<std::string_view, std::string_view, const Texts&> lists[] = {
            {"getMidiInDeviceCount", "getMidiInDeviceName", midiInputs},
            {"getNumAudioDevicesTypes", "getAudioDeviceTypeName", deviceTypes},
            {"getNumAudioDevices", "getAudioDeviceName", devices},
            {"getNumAudioOutputChannels", "getAudioOutputChannelName", channels},
            {"getNumSampleRates", "getSampleRate", sampleRates}};
        for (const auto& [count, name, list] : lists) {
            if (operation == count)
                return static_cast<double>(list.size());
            // An index beyond the list throws std::out_of_range, so a wrong index does not pass
            // for an empty name.
            if (operation == name)
                return list.at(toUint(nativeNumber(arguments[0])));
        }
        // Commands usually end here and get an empty-initialised value.
        return {};
    }

    // Set while a module exists and empty otherwise.
    NativeModule::Wake _wake;
    std::deque<NativeStatus> _statuses;
    NativeStatus _delivered;
    std::size_t _countInBeats = 0;
    Connection _countIn;
};

} // namespace velmora
