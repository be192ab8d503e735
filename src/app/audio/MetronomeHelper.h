#pragma once

#include "app/data/records/performance/TimeSignature.h"

#include <QStringList>

/// The metronome's pattern of accents for each time signature. One that has none of its own gets that of 4/4.
namespace velmora::MetronomeHelper {

/// As file names.
QStringList getTickMap(const TimeSignature& signature);
/// As paths.
QStringList getTickMapFileVector(const TimeSignature& signature);

} // namespace velmora::MetronomeHelper
