/*
 * Defines the constants that name the application's settings, pairing the text a value is stored
 * under with its default and its scope. The constants only describe settings; no code here reads
 * or writes a stored value. Members of the struct cover sync times, last opened places and
 * one-time prompts, while the namespaces group the rest by subject, most of them built through
 * `globalSetting()`. A constant built without that function or `GLOBAL` is per user. The constants
 * are inline, so the files that include this header share one object for each.
 */
#pragma once

#include "app/data/records/Enumerations.h"
#include "app/data/util/ApplicationUtil.h"

#include <QVariant>

namespace velmora {

/// The key of one setting. An invalid `QVariant` stands for none.
struct VelmoraSetting {
    // Names the third initialiser where a key is defined. Leaving it out gives a per-user setting,
    // because `globalSetting` starts as false.
    static constexpr bool GLOBAL = true;

    /// The text under which the value is stored.
    QString type;
    // Also fixes the type a reader sees before anything is stored: 1.0 makes the variant hold a
    // double, true a bool. A key without a default holds an invalid `QVariant`.
    QVariant defaultValue;
    /// Device-wide rather than per user.
    bool globalSetting = false;

    // Only declared here: the struct is still incomplete at this point, so members of its own type
    // have to be defined after the closing brace.
    static const VelmoraSetting OPEN_INTRO_BEFORE_LOGIN, ENGRAVO_ZOOM, LAST_SYNC_TIME, LAST_OFFLINE_PROFILE_SYNC_TIME,
        LAST_OPEN_LESSON, LAST_OPEN_SEGMENT, LAST_OPEN_MODE, OPEN_LESSON_PLAYER_INTRO, OPEN_SUGGESTED_TIPS,
        OPEN_GETTING_STARTED_PROMPT_ON_LOGIN, OPEN_WELCOME_PROMPT_ON_LOGIN, HAS_SEEN_LEFT_HAND_FINGERING,
        HAS_SEEN_NAVIGATION_TIP, HAS_SEEN_PIANO_DEMO_TIP;
};

// The stored text need not match the constant's name. The constant can be renamed freely, but a
// new text would no longer lead to values already stored.
inline const VelmoraSetting VelmoraSetting::OPEN_INTRO_BEFORE_LOGIN{"VelmoraSetting.automaticallyOpenIntro", true,
                                                                    GLOBAL};
inline const VelmoraSetting VelmoraSetting::ENGRAVO_ZOOM{"VelmoraSetting.engravoZoom", 1.0, GLOBAL};
// With no default, "never synchronised" stays distinguishable from a stored time, as `isValid()`
// is false.
inline const VelmoraSetting VelmoraSetting::LAST_SYNC_TIME{"VelmoraSetting.last_sync_time"};
inline const VelmoraSetting VelmoraSetting::LAST_OFFLINE_PROFILE_SYNC_TIME{
    "VelmoraSetting.last_offline_profile_sync_time"};
inline const VelmoraSetting VelmoraSetting::LAST_OPEN_LESSON{"VelmoraSetting.last_open_lesson"};
inline const VelmoraSetting VelmoraSetting::LAST_OPEN_SEGMENT{"VelmoraSetting.last_open_segment"};
inline const VelmoraSetting VelmoraSetting::LAST_OPEN_MODE{"VelmoraSetting.last_open_mode"};
inline const VelmoraSetting VelmoraSetting::OPEN_LESSON_PLAYER_INTRO{"VelmoraSetting.openLessonPlayerIntro", true};
inline const VelmoraSetting VelmoraSetting::OPEN_SUGGESTED_TIPS{"VelmoraSetting.openSuggestedTips", true};
inline const VelmoraSetting VelmoraSetting::OPEN_GETTING_STARTED_PROMPT_ON_LOGIN{
    "VelmoraSetting.automaticallyGettingStartedPopup", true};
inline const VelmoraSetting VelmoraSetting::OPEN_WELCOME_PROMPT_ON_LOGIN{"VelmoraSetting.automaticallyOpenWelcomePopup",
                                                                         true};
// An explicit false is a valid variant, unlike the missing default of the keys for the last open
// lesson, segment and mode.
inline const VelmoraSetting VelmoraSetting::HAS_SEEN_LEFT_HAND_FINGERING{"VelmoraSetting.hasSeenLeftHandFingering",
                                                                         false};
inline const VelmoraSetting VelmoraSetting::HAS_SEEN_NAVIGATION_TIP{"VelmoraSetting.hasSeenNavigationTip", false};
inline const VelmoraSetting VelmoraSetting::HAS_SEEN_PIANO_DEMO_TIP{"VelmoraSetting.hasSeenPianoDemoTip", false};

// Builds a device-wide key. For example, `globalSetting("AudioDeviceSetting.latency")` gives that
// text, an invalid default and `globalSetting` set to true.
inline VelmoraSetting globalSetting(QString key, QVariant defaultValue = {})
{
    return {std::move(key), std::move(defaultValue), VelmoraSetting::GLOBAL};
}

/// The tone of the sampled piano, each from 0 to 1.
namespace DODuzurReverbSetting {
inline const auto BRIGHTNESS = globalSetting("DODuzurReverbSetting.brightness", 0.5);
inline const auto WETNESS = globalSetting("DODuzurReverbSetting.wetness", 0.33);
inline const auto DRYNESS = globalSetting("DODuzurReverbSetting.dryness", 0.4);
inline const auto ROOM_SIZE = globalSetting("DODuzurReverbSetting.roomSize", 0.5);
inline const auto DAMPING = globalSetting("DODuzurReverbSetting.damping", 0.5);
inline const auto WIDTH = globalSetting("DODuzurReverbSetting.width", 1.0);
} // namespace DODuzurReverbSetting

namespace VolumeSetting {
// Settled during static initialisation, so `operatingSystemType()` has to work without any set-up
// done in `main`. It must stay above the volumes, which read it while they are being initialised
// themselves.
inline const bool ON_ANDROID = ApplicationUtil::operatingSystemType() == OperatingSystemType::ANDROID;
// The platform picks the default once per run: 0.3 on Android and 0.6 elsewhere. A stored value is
// not affected by this choice.
inline const auto ACCOMPANIMENT_VOLUME = globalSetting("VolumeSetting.accompanimentsVolume", ON_ANDROID ? 0.3 : 0.6);
inline const auto COUNT_IN_VOLUME = globalSetting("VolumeSetting.countInVolume", ON_ANDROID ? 0.3 : 0.65);
inline const auto METRONOME_VOLUME = globalSetting("VolumeSetting.metronomeVolume", ON_ANDROID ? 0.18 : 0.35);
// A default above 1, so code that handles these volumes must not assume a range of 0 to 1.
inline const auto PIANO_VOLUME = globalSetting("VolumeSetting.pianoVolume", 2.0);
inline const auto VIDEO_VOLUME = globalSetting("VolumeSetting.videoVolume", 0.9);
inline const auto SOUND_EFFECT_VOLUME = globalSetting("VolumeSetting.soundEffectVolume", 0.9);
} // namespace VolumeSetting

namespace MidiInDeviceSetting {
inline const auto MIDI_IN_DEVICE = globalSetting("MidiInDeviceSetting.midiInDevice");
// If both ends are counted, the defaults 36 and 96 span 96 - 36 + 1 = 61 keys.
inline const auto LOWEST_KEY_INDEX = globalSetting("MidiInDeviceSetting.lowestKeyIndex", 36);
inline const auto HIGHEST_KEY_INDEX = globalSetting("MidiInDeviceSetting.highestKeyIndex", 96);
} // namespace MidiInDeviceSetting

namespace AudioDeviceSetting {
// None of the keys in this group has a default, so a reader needs its own fallback. Converting an
// invalid variant with `toInt()` gives 0, which looks the same as a stored 0; check `isValid()`
// first where that matters.
inline const auto AUDIO_DEVICE_TYPE = globalSetting("AudioDeviceSetting.audioDeviceType");
inline const auto AUDIO_DEVICE = globalSetting("AudioDeviceSetting.audioDevice");
inline const auto LEFT_AUDIO_CHANNEL = globalSetting("AudioDeviceSetting.leftAudioChannel");
inline const auto RIGHT_AUDIO_CHANNEL = globalSetting("AudioDeviceSetting.rightAudioChannel");
inline const auto SAMPLE_RATE = globalSetting("AudioDeviceSetting.sampleRate");
inline const auto LATENCY = globalSetting("AudioDeviceSetting.latency");
} // namespace AudioDeviceSetting

namespace DownloadServer {
inline constexpr QLatin1String AMAZON_CDN("amazon_cdn");
inline constexpr QLatin1String AMAZON_DIRECT("amazon_direct");
inline constexpr QLatin1String VELMORA("velmora");
} // namespace DownloadServer

namespace DownloadSettings {
// `QVariant` keeps a `QLatin1String` as a `QString`, so the default reads back as ordinary text.
inline const auto SERVER = globalSetting("DownloadSettings.SERVER", DownloadServer::AMAZON_CDN);
inline const auto ASSET_DIR = globalSetting("DownloadSettings.ASSET_DIR");
} // namespace DownloadSettings

namespace VideoProfile {
inline constexpr QLatin1String AUTO("Auto");
// The underscore is there because an identifier cannot begin with a digit; the text itself has
// none.
inline constexpr QLatin1String _720p("720p");
inline constexpr QLatin1String _1080p("1080p");
} // namespace VideoProfile

namespace LessonInstallSetting {
inline const auto ACCOMPANIMENT_AUDIO_QUALITY =
    globalSetting("LessonInstallSetting.accompanimentQuality", AccompanimentAudioQuality::LOSSY_OGG_MEDIUM);
inline const auto VIDEO_PROFILE = globalSetting("LessonInstallSetting.videoProfile", VideoProfile::AUTO);
} // namespace LessonInstallSetting

/// Timing windows, as least milliseconds and as fractions of a beat, and the colours of the marks.
namespace PerformanceEvaluationSetting {
// The keys in this group are built without `GLOBAL`, so each user has separate values.
inline const VelmoraSetting CORRECT_MS_FLOOR{"PerformanceEvaluationSetting.CORRECT_MS_FLOOR", 100};
inline const VelmoraSetting INCORRECT_MS_FLOOR{"PerformanceEvaluationSetting.INCORRECT_MS_FLOOR", 120};
// A fraction of a beat shrinks as the tempo rises, which is why a least value in milliseconds
// stands beside it. At 120 beats per minute a beat lasts 500 ms and 0.29 of it is 145 ms; at 200
// it lasts 300 ms and gives 87 ms, below the floor of 100.
inline const VelmoraSetting CORRECT_BEAT_DIVISION{"PerformanceEvaluationSetting.CORRECT_BEAT_DIVISION", 0.29};
inline const VelmoraSetting CLOSE_BEAT_DIVISION{"PerformanceEvaluationSetting.CLOSE_BEAT_DIVISION", 0.38};
inline const VelmoraSetting CORRECT_COLOR{"PerformanceEvaluationSetting.CORRECT_COLOR", 0x4EAA14};
inline const VelmoraSetting INCORRECT_COLOR{"PerformanceEvaluationSetting.INCORRECT_COLOR", 0xFF9191};
// Shares its default colour with `ABSENT_COLOR`, but under a separate key, so the two can be set
// apart.
inline const VelmoraSetting EXTRANEOUS_COLOR{"PerformanceEvaluationSetting.EXTRANEOUS_COLOR", 0xA71E1A};
inline const VelmoraSetting ABSENT_COLOR{"PerformanceEvaluationSetting.ABSENT_COLOR", 0xA71E1A};
} // namespace PerformanceEvaluationSetting

} // namespace velmora
