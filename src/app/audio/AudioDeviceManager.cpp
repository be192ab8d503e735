/*
 * Applies the stored or default output type, device, channels, sample rate and latency to the
 * engine and remembers what was chosen. Type, device and rate go through one EngineList each;
 * channels are handled here because they are chosen as a pair, and latency because it is a number
 * within limits. Loading goes from type to device and then to the rest, and it ends early when no
 * device is selected.
 */
#include "app/audio/AudioDeviceManager.h"

#include "app/data/settings/LocalSettingService.h"

namespace velmora {
namespace {

constexpr EngineList::Operations TYPES{&IVelmoraJUCE::getNumAudioDevicesTypes, &IVelmoraJUCE::getAudioDeviceTypeName,
                                       &IVelmoraJUCE::setCurrentAudioDeviceType};
constexpr EngineList::Operations DEVICES{&IVelmoraJUCE::getNumAudioDevices, &IVelmoraJUCE::getAudioDeviceName,
                                         &IVelmoraJUCE::setCurrentAudioDevice};
constexpr EngineList::Operations RATES{&IVelmoraJUCE::getNumSampleRates, &IVelmoraJUCE::getSampleRate,
                                       &IVelmoraJUCE::setSampleRate};

/// Wireless speakers lag too much to play along with.
qsizetype defaultType(const QStringList& types)
{
    // Only the first entry is examined: a list of AirPlay and then another type gives 1, while a
    // lone AirPlay entry gives 0, as there is nothing else to take.
    return types.size() > 1 && types.first().contains("AirPlay") ? 1 : 0;
}

} // namespace

AudioDeviceManager::AudioDeviceManager(IVelmoraJUCE& midi, LocalSettingService& settingService)
    : _midi(midi), _settingService(settingService),
      _types(midi, TYPES, settingService, AudioDeviceSetting::AUDIO_DEVICE_TYPE),
      _devices(midi, DEVICES, settingService, AudioDeviceSetting::AUDIO_DEVICE),
      _rates(midi, RATES, settingService, AudioDeviceSetting::SAMPLE_RATE)
{}

void AudioDeviceManager::loadSettings()
{
    _types.load(defaultType(_types.names()));
    if (!_types.selected().isEmpty())
        _devices.load();
    if (_devices.selected().isEmpty())
        return;
    loadChannels();
    // With nothing stored, no rate is set in the engine; the first listed name is merely recorded
    // as the selection.
    if (!_rates.selectStored())
        _rates.assumeFirst();
    loadLatency();
}

void AudioDeviceManager::setAudioChannelsByName(const QString& left, const QString& right, bool save)
{
    const QStringList channels = getAudioChannels();
    // An unknown left name becomes index 0, and a right name that is unknown or equal to the left
    // becomes 1. With channels A and B, the names A and A therefore select 0 and 1. If only one
    // channel exists, that 1 is out of range and the call returns with nothing changed. Among
    // channels of the same name the last one is taken.
    const qsizetype leftIndex = channels.contains(left) ? channels.lastIndexOf(left) : 0;
    const qsizetype rightIndex = right != left && channels.contains(right) ? channels.lastIndexOf(right) : 1;
    if (std::max(leftIndex, rightIndex) >= channels.size())
        return;
    selectChannels(channels, leftIndex, rightIndex);
    if (save) {
        // The names stored are those really selected, fallbacks included, unlike in EngineList,
        // which stores a name only if it was offered.
        _settingService.setValue(AudioDeviceSetting::LEFT_AUDIO_CHANNEL, _selectedLeftAudioChannel);
        _settingService.setValue(AudioDeviceSetting::RIGHT_AUDIO_CHANNEL, _selectedRightAudioChannel);
    }
}

void AudioDeviceManager::setLatencyByNumber(double latency, bool save)
{
    const std::uint32_t minimum = toUint(_midi.getMinimumAudioLatency());
    const std::uint32_t maximum = toUint(_midi.getMaximumAudioLatency());
    // The limits themselves are excluded: with limits of 10 and 500, a latency of 500 gives the
    // default. NaN gives it too, because both comparisons with it are false.
    _selectedLatency = minimum < latency && latency < maximum ? latency : _midi.getDefaultAudioLatency();
    _midi.setAudioLatency(toUint(_selectedLatency));
    if (save)
        _settingService.setValue(AudioDeviceSetting::LATENCY, _selectedLatency);
}

QStringList AudioDeviceManager::getAudioChannels() const
{
    QStringList channels;
    for (std::uint32_t index = 0, count = _midi.getNumAudioOutputChannels(); index < count; ++index)
        channels.append(_midi.getAudioOutputChannelName(index));
    return channels;
}

void AudioDeviceManager::loadChannels()
{
    const QVariant left = _settingService.getValue(AudioDeviceSetting::LEFT_AUDIO_CHANNEL);
    const QVariant right = _settingService.getValue(AudioDeviceSetting::RIGHT_AUDIO_CHANNEL);
    // Both names must be stored; one alone counts as none. Without them the first two channels are
    // used, or the single channel for both sides.
    if (!left.isNull() && !right.isNull())
        setAudioChannelsByName(left.toString(), right.toString(), false);
    else if (const QStringList channels = getAudioChannels(); !channels.isEmpty())
        selectChannels(channels, 0, channels.size() > 1 ? 1 : 0);
    else
        _selectedLeftAudioChannel = _selectedRightAudioChannel = {};
}

void AudioDeviceManager::loadLatency()
{
    // A stored latency passes the same limits as a new one, but the setting keeps its value even
    // when the default is used instead.
    if (const QVariant stored = _settingService.getValue(AudioDeviceSetting::LATENCY); !stored.isNull())
        setLatencyByNumber(stored.toDouble(), false);
    else
        _selectedLatency = _midi.getDefaultAudioLatency();
}

void AudioDeviceManager::selectChannels(const QStringList& channels, qsizetype left, qsizetype right)
{
    // Both indices must be valid for the given list, which the callers check beforehand.
    _midi.setCurrentAudioOutputChannels(left, right);
    _selectedLeftAudioChannel = channels[left];
    _selectedRightAudioChannel = channels[right];
}

} // namespace velmora
