/*
 * Presents the engine's audio output as a set of choices, with getters for what is selected and,
 * except for latency, lists of what is offered. Type, device and rate are handed to an EngineList
 * each, while channels and latency have code of their own. The offered names are read from the
 * engine at each call, but the getters return remembered values, which are empty until something
 * is loaded or set.
 */
#pragma once

#include "app/audio/EngineList.h"
#include "platform/core/Number.h"

namespace velmora {

/// Chooses the engine's output by name and keeps the choices in the settings.
class AudioDeviceManager {
public:
    AudioDeviceManager(IVelmoraJUCE& midi, LocalSettingService& settingService);

    void loadSettings();

    // Changes only the type; the remembered device, channels and rate stay until they are set or
    // loaded again.
    void setAudioDeviceTypeByName(const QString& name, bool save = true) { _types.selectByName(name, save); }
    void setAudioDeviceByName(const QString& name, bool save = true) { _devices.selectByName(name, save); }
    void setAudioChannelsByName(const QString& left, const QString& right, bool save = true);
    void setSampleRate(const QString& rate, bool save = true) { _rates.selectByName(rate, save); }
    /// One that is not strictly between the engine's limits becomes the engine's default.
    void setLatencyByNumber(double latency, bool save = true);

    QString getSelectedAudioDeviceType() const { return _types.selected(); }
    QString getSelectedAudioDevice() const { return _devices.selected(); }
    QString getSelectedLeftAudioChannel() const { return _selectedLeftAudioChannel; }
    QString getSelectedRightAudioChannel() const { return _selectedRightAudioChannel; }
    QString getSelectedSampleRate() const { return _rates.selected(); }
    double getSelectedLatency() const { return _selectedLatency; }

    QStringList getAudioDeviceTypes() const { return _types.names(); }
    QStringList getAudioDevices() const { return _devices.names(); }
    QStringList getAudioChannels() const;
    QStringList getSampleRates() const { return _rates.names(); }

private:
    void loadChannels();
    void loadLatency();
    void selectChannels(const QStringList& channels, qsizetype left, qsizetype right);

    IVelmoraJUCE& _midi;
    LocalSettingService& _settingService;
    EngineList _types;
    EngineList _devices;
    EngineList _rates;
    QString _selectedLeftAudioChannel;
    QString _selectedRightAudioChannel;
    // Stays NaN until a latency is loaded or set, also when loading ends early for want of a
    // device.
    double _selectedLatency = NaN;
};

} // namespace velmora
