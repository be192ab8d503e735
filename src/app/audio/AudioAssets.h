#pragma once

#include <QStringList>

/// The count-in words and the metronome ticks, and where their files lie.
namespace velmora::AudioAssets {

inline constexpr QLatin1String VOICE_ONE("one.wav");
inline constexpr QLatin1String VOICE_TWO("two.wav");
inline constexpr QLatin1String VOICE_THREE("three.wav");
inline constexpr QLatin1String VOICE_FOUR("four.wav");
inline constexpr QLatin1String VOICE_SET("set.wav");
inline constexpr QLatin1String VOICE_GO("go.wav");

// From the plain tick to the strongest accent.
inline constexpr QLatin1String METRONOME_1("hihat_short_1.wav");
inline constexpr QLatin1String METRONOME_2("hihat_short_2.wav");
inline constexpr QLatin1String METRONOME_3("hihat_short_3.wav");
inline constexpr QLatin1String METRONOME_4("hihat_short_4.wav");

/// The absolute path: on Android that of the copy which `installAssets` makes. The file need not exist.
QString getAudioAssetFile(const QString& name);
QStringList getAudioAssetFiles(QStringList names);

/// On Android, copies the sounds to the storage directory unless they are there. A failure is logged.
void installAssets();

} // namespace velmora::AudioAssets
