#pragma once

#include "app/data/records/performance/TimeSignature.h"
#include "notation/playback/MetronomeClick.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace velmora {

/// The parameters of one take. Tempos are in beats per minute, times in milliseconds.
struct PerformanceInfo {
    double tempo = NaN;
    /// On the play clock: 0, or the start of the selection.
    double startPosition = NaN;
    bool useMetronome = false;
    bool useFeedback = false;
    std::vector<notation::MetronomeClick> metronomeBeatMap;
    int metronomeLatency = 0;
    double metronomeTempo = NaN;
    /// The segment's track start plus the start of the selection, unadjusted.
    double metronomeStartMillis = NaN;
    int numCountInBeats = 0;
    int countInBeatSpacing = 0;
    bool useShortCountIn = false;
    /// The length of the count-in's last beat.
    double endPadding = 0;
    std::optional<TimeSignature> timeSignature;
    bool useAccompaniment = false;
    /// Absolute paths, one per track.
    QStringList accompanimentURLs;
    double accompTempoRatio = 1;
    double accompanimentVolume = 1;
    /// Where in the accompaniment files playback starts.
    int accompStartMillis = 0;
    bool recordEnabled = false;
};

} // namespace velmora
