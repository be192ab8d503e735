#pragma once

#include "app/audio/RecordingHelper.h"
#include "app/audio/native/IVelmoraJUCE.h"
#include "app/data/records/performance/PerformanceInfo.h"
#include "platform/framework/EventBus.h"

namespace velmora {

class CountInManager;
class LocalSettingService;
class MetronomeManager;
class MIDIConnectionManager;

/// The sound of a take: counts it in, then starts accompaniment, notation, recording and metronome together.
class PerformanceManager {
public:
    PerformanceManager(EventBus& bus, CountInManager& countIn, MetronomeManager& metronome, IVelmoraJUCE& midi,
                       MIDIConnectionManager& connection, LocalSettingService& settings, FileDialogs& dialogs);

    /// `info` has a time signature.
    void queuePerformance(const PerformanceInfo& info);
    void stop();

private:
    void loadAccompaniment(const PerformanceInfo& info);
    void onCountInComplete();

    EventBus& _bus;
    CountInManager& _countIn;
    MetronomeManager& _metronome;
    IVelmoraJUCE& _midi;
    MIDIConnectionManager& _connection;
    LocalSettingService& _settings;
    RecordingHelper _recordingHelper;
    /// None between takes.
    std::optional<PerformanceInfo> _performanceInfo;
    /// The engine never takes a slot back, so every take uses these again.
    std::vector<IVelmoraJUCEAudioTrack*> _availableTracks;
    TrackIndexes _accompanimentTrackIndexes;
    Scope _scope;
};

} // namespace velmora
