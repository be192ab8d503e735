/*
 * Implements the engine interface by sending each operation over the native bridge under the
 * method's own name. Most methods are one line: `call()` converts the arguments with the
 * `toNative()` overloads, `send()` delivers them, and `textIn()` or `wholeIn()` reads the answer.
 * The object also owns the bridge context, listens to its statuses and keeps the track handles it
 * gives out. Operations that need a decision, a trace of their result or the list of tracks are
 * defined in the source file.
 */
#pragma once

#include "app/audio/native/IVelmoraJUCE.h"
#include "platform/core/Number.h"
#include "platform/core/Scope.h"
#include "platform/device/NativeBridge.h"

namespace velmora {

/// Turns each operation into the bridge call of the same name, and the engine's statuses into events.
class VelmoraJUCE final : public IVelmoraJUCE {
public:
    // The constructor opens the bridge context by this name, so it has to match the identifier of
    // the installed engine.
    static constexpr char EXTENSION_ID[] = "com.velmorium.juce.VelmoraJUCE";

    /// Throws when no engine is installed under `EXTENSION_ID`.
    explicit VelmoraJUCE(const NativeBridge& bridge);

    // `__func__` is the operation name sent to the engine. Renaming a method here therefore
    // changes the request itself, and moving the call into a helper or a lambda would send the
    // wrong name.
    std::uint32_t getMidiInDeviceCount() override { return wholeIn<std::uint32_t>(call(__func__)); }
    QString getMidiInDeviceName(std::uint32_t deviceIndex) override { return textIn(call(__func__, deviceIndex)); }
    void setCurrentMidiInputDevice(std::uint32_t deviceIndex) override { call(__func__, deviceIndex); }
    // Also called by `onStatus()` for each "midiEvent" status, to fetch the message behind it.
    QString getLastMidiMessage() override { return textIn(call(__func__)); }
    std::uint32_t getMidiOutDeviceCount() override { return wholeIn<std::uint32_t>(call(__func__)); }
    QString getMidiOutDeviceName(std::uint32_t deviceIndex) override { return textIn(call(__func__, deviceIndex)); }

    std::uint32_t getNumAudioDevicesTypes() override { return wholeIn<std::uint32_t>(call(__func__)); }
    QString getAudioDeviceTypeName(std::uint32_t typeIndex) override { return textIn(call(__func__, typeIndex)); }
    void setCurrentAudioDeviceType(std::uint32_t typeIndex) override { call(__func__, typeIndex); }
    std::uint32_t getNumAudioDevices() override { return wholeIn<std::uint32_t>(call(__func__)); }
    QString getAudioDeviceName(std::uint32_t deviceIndex) override { return textIn(call(__func__, deviceIndex)); }
    void setCurrentAudioDevice(std::uint32_t deviceIndex) override { call(__func__, deviceIndex); }
    bool hasCustomControlPanel() override;
    void launchCustomControlPanel() override { call(__func__); }
    std::uint32_t getNumAudioOutputChannels() override { return wholeIn<std::uint32_t>(call(__func__)); }
    QString getAudioOutputChannelName(std::uint32_t channelIndex) override
    {
        return textIn(call(__func__, channelIndex));
    }
    void setCurrentAudioOutputChannels(std::uint32_t left, std::uint32_t right) override
    {
        call(__func__, left, right);
    }
    std::uint32_t getNumSampleRates() override { return wholeIn<std::uint32_t>(call(__func__)); }
    QString getSampleRate(std::uint32_t rateIndex) override { return textIn(call(__func__, rateIndex)); }
    void setSampleRate(std::uint32_t rateIndex) override { call(__func__, rateIndex); }
    // Read as signed, so an answer of -1 stays -1; read as an unsigned count it would become 0.
    std::int32_t getMinimumAudioLatency() override { return wholeIn<std::int32_t>(call(__func__)); }
    std::int32_t getMaximumAudioLatency() override { return wholeIn<std::int32_t>(call(__func__)); }
    std::int32_t getDefaultAudioLatency() override { return wholeIn<std::int32_t>(call(__func__)); }
    void setAudioLatency(std::uint32_t latency) override { call(__func__, latency); }

    void setRenderingMethod(RenderingMethod method, const QString& sampleFolder) override;
    void setPianoVolume(double volume) override { call(__func__, volume); }
    void setBrightness(double brightness) override { call(__func__, brightness); }
    void setReverbWetLevel(double level) override { call(__func__, level); }
    void setReverbDryLevel(double level) override { call(__func__, level); }
    void setReverbRoomSize(double roomSize) override { call(__func__, roomSize); }
    void setReverbDamping(double damping) override { call(__func__, damping); }
    void setReverbWidth(double width) override { call(__func__, width); }
    void notePressed(std::uint32_t note, std::uint32_t velocity) override { call(__func__, note, velocity); }
    void noteReleased(std::uint32_t note) override { call(__func__, note); }

    void startRecording(double volume) override { call(__func__, volume); }
    void stopRecording() override { call(__func__); }
    void cancelRecording() override { call(__func__); }
    void saveLastRecording(const QString& path) override { call(__func__, path); }

    IVelmoraJUCEAudioTrack& createWavTrack() override;
    void setSourceFileForWavTrack(std::uint32_t track, const QString& path) override { call(__func__, track, path); }
    // The default argument is declared only in `IVelmoraJUCE`. Calls through that type may omit
    // the list, while calls through `VelmoraJUCE` must pass one or `std::nullopt`.
    void startWavTracks(const std::optional<TrackIndexes>& tracks) override;
    void stopWavTracks(const std::optional<TrackIndexes>& tracks) override;
    double getWavPosition(std::uint32_t track) override;
    void setWavPosition(std::uint32_t track, double seconds) override { call(__func__, track, seconds); }
    void setWavVolume(std::uint32_t track, double gain) override { call(__func__, track, gain); }

    void setMetronomeTickMap(const QStringList& tickMap) override { call(__func__, tickMap); }
    void startMetronome(double tempo, double startTime) override { call(__func__, tempo, startTime); }
    void stopMetronome() override { call(__func__); }
    void setMetronomeVolume(double gain) override { call(__func__, gain); }
    void setCountInMap(const QStringList& tickMap) override { call(__func__, tickMap); }
    void startCountIn(std::uint32_t tempo) override { call(__func__, tempo); }
    void stopCountIn() override { call(__func__); }
    void setCountInVolume(double gain) override { call(__func__, gain); }

    void dispose() override;

    /// Writes every call and status to the debug trace.
    bool debugMode = false;

private:
    // Takes the unsigned arguments as well, by implicit conversion. A double holds every 32-bit
    // integer exactly, so no index or velocity is altered.
    static NativeValue toNative(double number) { return number; }
    static NativeValue toNative(const QString& text) { return text.toStdString(); }
    static NativeValue toNative(const QStringList& texts);
    // Lists of numbers cross the bridge as doubles, like single numbers; `traceText()` recognises
    // a track list by this type.
    static NativeValue toNative(const TrackIndexes& tracks)
    {
        return std::vector<double>(tracks.begin(), tracks.end());
    }

    static QString textIn(const NativeValue& answer) { return QString::fromStdString(nativeText(answer)); }

    /// 0 unless the answer is a number that a `Whole` holds exactly.
    template <typename Whole>
    static Whole wholeIn(const NativeValue& answer)
    {
        // Null when the answer holds something other than a number; both lines below test for that
        // before reading it.
        const auto* number = std::get_if<double>(&answer);
        // The cast may change the value, so the next line compares the result with the original.
        // For an unsigned `Whole`, 48000 passes, but -1 turns into 4294967295, differs from -1 and
        // gives 0. An answer of 2.5 equals no whole number and gives 0 too.
        const auto whole = static_cast<Whole>(number ? toInt64(*number) : 0);
        return number && whole == *number ? whole : 0;
    }

    // Picks a `toNative()` overload for each argument by its type and keeps their order. A new
    // kind of argument needs an overload of its own unless it converts to one of the existing
    // types.
    NativeValue call(std::string_view operation, const auto&... arguments)
    {
        return send(operation, {toNative(arguments)...});
    }

    // The one point where operations leave for the engine, and so the place where they are traced.
    NativeValue send(std::string_view operation, const std::vector<NativeValue>& arguments);
    void debug(const std::string& line) const;
    // Lists slots in the order the handles were created, one entry per handle.
    TrackIndexes tracksHandedOut() const;
    void onStatus(const StatusEvent& status);
    // Expects the format described at `getLastMidiMessage()`.
    void dispatchMidiMessage(const QString& message);

    // `dispose()` disposes of the context but does not release this pointer; the object goes with
    // its owner.
    std::unique_ptr<NativeContext> _context;
    // Callers hold references to these handles, so each has its own allocation and stays in place
    // when the vector grows. Entries are never removed, because the size also determines the next
    // free slot.
    std::vector<std::unique_ptr<IVelmoraJUCEAudioTrack>> _wavTracks;
    // Declared after `_context` and therefore destroyed before it, so the status subscription does
    // not outlast the context it was made on.
    Scope _scope;
};

} // namespace velmora
