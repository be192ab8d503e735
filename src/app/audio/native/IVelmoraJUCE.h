#pragma once

#include "platform/core/EventDispatcher.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

/// Dispatched on the `IVelmoraJUCE` itself, never on the bus.
struct VelmoraJUCEEvent : Event {
    static constexpr EventType<VelmoraJUCEEvent> KEY_DOWN{"VelmoraJUCEEvent-KEY_DOWN"};
    static constexpr EventType<VelmoraJUCEEvent> KEY_UP{"VelmoraJUCEEvent-KEY_UP"};
    static constexpr EventType<VelmoraJUCEEvent> PEDAL_DOWN{"VelmoraJUCEEvent-PEDAL_DOWN"};
    static constexpr EventType<VelmoraJUCEEvent> PEDAL_UP{"VelmoraJUCEEvent-PEDAL_UP"};
    static constexpr EventType<VelmoraJUCEEvent> COUNT_IN_COMPLETE{"VelmoraJUCEEvent-COUNT_IN_COMPLETE"};

    std::uint32_t noteNumber = 0;
    std::uint32_t velocity = 0;
};

enum class RenderingMethod : std::uint32_t { VELMORA = 0 };

using TrackIndexes = std::vector<std::uint32_t>;

/// One of the engine's slots for an accompaniment file.
class IVelmoraJUCEAudioTrack {
public:
    virtual ~IVelmoraJUCEAudioTrack() = default;

    virtual std::uint32_t trackIndex() const = 0;
    /// Empty until a source is set.
    virtual QString sourcePath() const = 0;
    virtual void setSource(const QString& path) = 0;
    virtual void seek(std::uint32_t millis) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setVolume(double gain = 1) = 0;
};

/// The application's one way to the audio and MIDI engine. Paths are absolute, tempos in beats per minute.
class IVelmoraJUCE : public EventDispatcher {
public:
    static constexpr std::size_t TRACK_SLOT_COUNT = 10;

    virtual ~IVelmoraJUCE() = default;

    /// Looks at the inputs afresh; the indexes that follow refer to what it found.
    virtual std::uint32_t getMidiInDeviceCount() = 0;
    virtual QString getMidiInDeviceName(std::uint32_t deviceIndex) = 0;
    virtual void setCurrentMidiInputDevice(std::uint32_t deviceIndex) = 0;
    /// "+" or "-" for the pedal, otherwise "note,velocity".
    virtual QString getLastMidiMessage() = 0;
    virtual std::uint32_t getMidiOutDeviceCount() = 0;
    virtual QString getMidiOutDeviceName(std::uint32_t deviceIndex) = 0;

    virtual std::uint32_t getNumAudioDevicesTypes() = 0;
    virtual QString getAudioDeviceTypeName(std::uint32_t typeIndex) = 0;
    virtual void setCurrentAudioDeviceType(std::uint32_t typeIndex) = 0;
    virtual std::uint32_t getNumAudioDevices() = 0;
    virtual QString getAudioDeviceName(std::uint32_t deviceIndex) = 0;
    virtual void setCurrentAudioDevice(std::uint32_t deviceIndex) = 0;
    virtual bool hasCustomControlPanel() = 0;
    virtual void launchCustomControlPanel() = 0;
    virtual std::uint32_t getNumAudioOutputChannels() = 0;
    virtual QString getAudioOutputChannelName(std::uint32_t channelIndex) = 0;
    virtual void setCurrentAudioOutputChannels(std::uint32_t left, std::uint32_t right) = 0;
    virtual std::uint32_t getNumSampleRates() = 0;
    virtual QString getSampleRate(std::uint32_t rateIndex) = 0;
    virtual void setSampleRate(std::uint32_t rateIndex) = 0;
    virtual std::int32_t getMinimumAudioLatency() = 0;
    virtual std::int32_t getMaximumAudioLatency() = 0;
    virtual std::int32_t getDefaultAudioLatency() = 0;
    virtual void setAudioLatency(std::uint32_t latency) = 0;

    virtual void setRenderingMethod(RenderingMethod method, const QString& sampleFolder) = 0;
    virtual void setPianoVolume(double volume) = 0;
    virtual void setBrightness(double brightness) = 0;
    virtual void setReverbWetLevel(double level) = 0;
    virtual void setReverbDryLevel(double level) = 0;
    virtual void setReverbRoomSize(double roomSize) = 0;
    virtual void setReverbDamping(double damping) = 0;
    virtual void setReverbWidth(double width) = 0;
    /// Sounds the piano without raising an event.
    virtual void notePressed(std::uint32_t note, std::uint32_t velocity) = 0;
    virtual void noteReleased(std::uint32_t note) = 0;

    virtual void startRecording(double volume) = 0;
    virtual void stopRecording() = 0;
    virtual void cancelRecording() = 0;
    /// The WAV file is complete when this returns.
    virtual void saveLastRecording(const QString& path) = 0;

    /// The next slot, or slot 0 once all are taken. The handle lives as long as this object.
    virtual IVelmoraJUCEAudioTrack& createWavTrack() = 0;
    virtual void setSourceFileForWavTrack(std::uint32_t track, const QString& path) = 0;
    /// The tracks start on the same sample. No list means every slot handed out so far.
    virtual void startWavTracks(const std::optional<TrackIndexes>& tracks = std::nullopt) = 0;
    virtual void stopWavTracks(const std::optional<TrackIndexes>& tracks = std::nullopt) = 0;
    /// In seconds.
    virtual double getWavPosition(std::uint32_t track) = 0;
    virtual void setWavPosition(std::uint32_t track, double seconds) = 0;
    virtual void setWavVolume(std::uint32_t track, double gain = 1) = 0;

    /// One sound file per beat, repeated without end.
    virtual void setMetronomeTickMap(const QStringList& tickMap) = 0;
    /// `startTime` is the position already reached, in milliseconds.
    virtual void startMetronome(double tempo, double startTime = 0) = 0;
    virtual void stopMetronome() = 0;
    virtual void setMetronomeVolume(double gain = 1) = 0;
    virtual void setCountInMap(const QStringList& tickMap) = 0;
    /// `COUNT_IN_COMPLETE` follows a full beat after the last word starts.
    virtual void startCountIn(std::uint32_t tempo) = 0;
    virtual void stopCountIn() = 0;
    virtual void setCountInVolume(double gain = 1) = 0;

    virtual void dispose() = 0;
};

} // namespace velmora
