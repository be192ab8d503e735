#pragma once

#include "app/audio/AudioAssets.h"
#include "app/data/records/performance/TimeSignature.h"

/// The words that count a take in, as file names.
namespace velmora::CountInHelper {

/// For a slow tempo.
inline const QStringList COUNT_IN_QUICK{AudioAssets::VOICE_ONE, AudioAssets::VOICE_TWO, AudioAssets::VOICE_SET,
                                        AudioAssets::VOICE_GO};
/// For a short count-in.
inline const QStringList COUNT_IN_REPLAY{AudioAssets::VOICE_SET, AudioAssets::VOICE_GO};

/// Two measures. A signature that has no plan of its own gets that of 4/4.
QStringList getCountInPlan(const TimeSignature& signature);

/// The plan as paths.
inline QStringList getTickMapFileVector(const TimeSignature& signature)
{
    return AudioAssets::getAudioAssetFiles(getCountInPlan(signature));
}

inline QStringList convertTickMapToAssetFileVector(const QStringList& plan)
{
    return AudioAssets::getAudioAssetFiles(plan);
}

} // namespace velmora::CountInHelper
