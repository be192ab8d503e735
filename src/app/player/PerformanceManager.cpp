/*
 * Splits a take into two halves with the count-in between them. Queueing stores the settings of
 * the take and loads its files into engine tracks, and the event that ends the count-in starts
 * playback from what was stored. Stopping empties the stored settings, which doubles as the sign
 * that no take is pending. The track objects outlive a take, while the list of track indexes is
 * rebuilt for the next one.
 */
#include "app/player/PerformanceManager.h"

#include "app/audio/CountInManager.h"
#include "app/audio/MIDIConnectionManager.h"
#include "app/audio/MetronomeManager.h"
#include "app/data/events/EngravoEvents.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/events/PerformanceEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/data/settings/LocalSettingService.h"

namespace velmora {

PerformanceManager::PerformanceManager(EventBus& bus, CountInManager& countIn, MetronomeManager& metronome,
                                       IVelmoraJUCE& midi, MIDIConnectionManager& connection,
                                       LocalSettingService& settings, FileDialogs& dialogs)
    : _bus(bus), _countIn(countIn), _metronome(metronome), _midi(midi), _connection(connection), _settings(settings),
      _recordingHelper(midi, dialogs)
{
    _scope.on(_bus, CountInPerformanceEvent::COUNT_IN_COMPLETE, [this] { onCountInComplete(); });
}

void PerformanceManager::queuePerformance(const PerformanceInfo& info)
{
    _performanceInfo = info;
    _bus.dispatch(PerformanceManagerEvent::PREPARING_PERFORMANCE, {.performanceInfo = info});
    _bus.dispatch(LessonPlayerEvent::PREPARE);
    // The loader takes its next slot from the length of this list, so it has to be empty first. It
    // also keeps a take without accompaniment from starting the tracks of the one before.
    _accompanimentTrackIndexes.clear();
    if (info.useAccompaniment)
        loadAccompaniment(info);
    // A missing time signature throws here, before the count-in starts, so the plain dereference
    // after the count-in can rely on it.
    _countIn.start(info.timeSignature.value(), info.metronomeTempo, info.useShortCountIn);
}

void PerformanceManager::loadAccompaniment(const PerformanceInfo& info)
{
    const double gain = _settings.getValue(VolumeSetting::ACCOMPANIMENT_VOLUME).toDouble();
    // The start is kept unsigned, so a negative one is raised to 0 first: -200 gives 0 rather than
    // a huge position.
    const std::uint32_t startMillis = std::max(info.accompStartMillis, 0);
    for (const QString& file : info.accompanimentURLs.mid(0, IVelmoraJUCE::TRACK_SLOT_COUNT)) {
        const std::size_t slot = _accompanimentTrackIndexes.size();
        // The pool grows when a take needs more tracks than any before it. After a take with two
        // files, one with three reuses slots 0 and 1 and creates one track.
        if (slot == _availableTracks.size())
            _availableTracks.push_back(&_midi.createWavTrack());
        IVelmoraJUCEAudioTrack& track = *_availableTracks[slot];
        if (ApplicationUtil::operatingSystemType() == OperatingSystemType::ANDROID) {
            // These calls address the track by its index and want the position in seconds, so 1500
            // ms becomes 1.5.
            _midi.setSourceFileForWavTrack(track.trackIndex(), file);
            _midi.setWavPosition(track.trackIndex(), startMillis / 1000.0);
            _midi.setWavVolume(track.trackIndex(), gain);
        }
        track.setSource(file);
        track.seek(startMillis);
        track.setVolume(gain);
        _accompanimentTrackIndexes.push_back(track.trackIndex());
    }
}

void PerformanceManager::onCountInComplete()
{
    // A count-in that ends after the take was stopped finds no settings and starts nothing.
    if (!_performanceInfo)
        return;
    // A listener may stop the take.
    const PerformanceInfo info = *_performanceInfo;
    VelmoraLogger::log("The take begins");
    _midi.startWavTracks(_accompanimentTrackIndexes);
    _bus.dispatch(EngravoPlayEvent::PLAY);
    _bus.dispatch(LessonPlayerEvent::ENABLE_PLAY_BUTTON);
    if (info.recordEnabled)
        _midi.startRecording(1);
    if (info.useMetronome)
        _metronome.start(*info.timeSignature, info.metronomeTempo, info.startPosition);
}

void PerformanceManager::stop()
{
    // The settings are taken out before anything is stopped, but kept locally because the choice
    // to save the recording still depends on them. A second stop finds none and saves nothing.
    const std::optional<PerformanceInfo> info = std::exchange(_performanceInfo, std::nullopt);
    _countIn.stop();
    _metronome.stop();
    _midi.stopWavTracks();
    _midi.stopRecording();
    if (info && info->recordEnabled)
        _recordingHelper.saveLastRecording();
    _connection.releaseAllAttackedKeys();
}

} // namespace velmora
