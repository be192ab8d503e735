#pragma once

#include "app/audio/AudioAssets.h"
#include "app/data/records/performance/TimeSignature.h"

/// The words that count a take in, as file names.
namespace velmora::CountInHelper {

inline const QStringList COUNT_IN_2_4{AudioAssets::VOICE_ONE, AudioAssets::VOICE_TWO, AudioAssets::VOICE_SET,
                                      AudioAssets::VOICE_GO};
inline const QStringList COUNT_IN_3_4{AudioAssets::VOICE_ONE, AudioAssets::VOICE_TWO, AudioAssets::VOICE_THREE,
                                      AudioAssets::VOICE_ONE, AudioAssets::VOICE_SET, AudioAssets::VOICE_GO};
inline const QStringList COUNT_IN_4_4{AudioAssets::VOICE_ONE,  AudioAssets::VOICE_TWO, AudioAssets::VOICE_THREE,
                                      AudioAssets::VOICE_FOUR, AudioAssets::VOICE_ONE, AudioAssets::VOICE_TWO,
                                      AudioAssets::VOICE_SET,  AudioAssets::VOICE_GO};

// The other metres are counted in two, three or four as well.
inline const QStringList COUNT_IN_2_2 = COUNT_IN_2_4;
inline const QStringList COUNT_IN_3_2 = COUNT_IN_3_4;
inline const QStringList COUNT_IN_4_2 = COUNT_IN_4_4;
inline const QStringList COUNT_IN_6_4 = COUNT_IN_2_4;
inline const QStringList COUNT_IN_6_8 = COUNT_IN_2_4;
inline const QStringList COUNT_IN_9_8 = COUNT_IN_3_4;
inline const QStringList COUNT_IN_12_4 = COUNT_IN_4_4;
inline const QStringList COUNT_IN_12_8 = COUNT_IN_4_4;

/// For a slow tempo.
inline const QStringList COUNT_IN_QUICK = COUNT_IN_2_4;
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
