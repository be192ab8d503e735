/*
 * Holds the application's fixed vocabularies in two forms. Closed sets are enums, each with an
 * `enumTexts` overload that pairs its values with their texts. Sets whose texts come from outside
 * are plain string constants, so that a text not listed here can still be kept and compared
 * instead of failing to convert.
 */
#pragma once

#include "platform/core/Enum.h"

#include <QString>

namespace velmora {

enum class OperatingSystemType { WINDOWS, MAC, IOS, ANDROID };

// The argument's value is not used; its type alone picks the overload, here and for the enums
// below. A new enumerator also needs a row in its table, or it has no text.
constexpr auto enumTexts(OperatingSystemType)
{
    using enum OperatingSystemType;
    return enumTable<OperatingSystemType>({{WINDOWS, "windows"}, {MAC, "mac"}, {IOS, "ios"}, {ANDROID, "android"}});
}

enum class HandType { RIGHT_HAND, LEFT_HAND, BOTH_HANDS, ALL_COMBINATIONS, UNKNOWN, NONE };

constexpr auto enumTexts(HandType)
{
    using enum HandType;
    // The texts do not follow from the enumerators: `RIGHT_HAND` is "Right" with a capital, but
    // `UNKNOWN` is "unknown". Take the spelling from this table.
    return enumTable<HandType>({{RIGHT_HAND, "Right"},
                                {LEFT_HAND, "Left"},
                                {BOTH_HANDS, "Both"},
                                {ALL_COMBINATIONS, "allCombinations"},
                                {UNKNOWN, "unknown"},
                                {NONE, "none"}});
}

enum class PlayModeType { PAUSED, PLAYING, STOPPED };

constexpr auto enumTexts(PlayModeType)
{
    using enum PlayModeType;
    return enumTable<PlayModeType>({{PAUSED, "paused"}, {PLAYING, "playing"}, {STOPPED, "stopped"}});
}

enum class AssetCacheStatusType { CACHED, NOT_CACHED, CACHE_FAILURE };

constexpr auto enumTexts(AssetCacheStatusType)
{
    using enum AssetCacheStatusType;
    return enumTable<AssetCacheStatusType>(
        {{CACHED, "cached"}, {NOT_CACHED, "notCached"}, {CACHE_FAILURE, "cacheFailure"}});
}

/// The labels that the lesson player draws on notes.
enum class NotationLabelStyle { FINGERING, NOTE_NAMES, NONE };

constexpr auto enumTexts(NotationLabelStyle)
{
    using enum NotationLabelStyle;
    // `FINGERING` has a plural text and `NOTE_NAMES` one with a space, so neither can be derived
    // from its name.
    return enumTable<NotationLabelStyle>({{FINGERING, "fingerings"}, {NOTE_NAMES, "note names"}, {NONE, "none"}});
}

// The texts below come from outside, which may also send others.

namespace LessonType {
// `LessonPackageType` is an alias of this namespace, so a constant added here becomes a package
// type as well.
inline constexpr QLatin1String BOOTCAMP("bootcamp");
inline constexpr QLatin1String SONG("song");
} // namespace LessonType

namespace LessonPackageType = LessonType;

namespace PurchaseableItemType {
// Not interchangeable with the texts of `LessonType`: a song is "song_lesson" here and "song"
// there, so comparing across the two sets never matches.
inline constexpr QLatin1String BOOTCAMP_LESSON_PACKAGE("bootcamp_package");
inline constexpr QLatin1String GIFT("gift");
inline constexpr QLatin1String MEMBERSHIP("membership");
inline constexpr QLatin1String PRODUCT("product");
inline constexpr QLatin1String SONG_LESSON("song_lesson");
} // namespace PurchaseableItemType

namespace AssetFileType {
// These are MIME types, not file extensions.
inline constexpr QLatin1String FLV_VIDEO("video/x-flv");
inline constexpr QLatin1String MUSIC_XML("application/vnd.recordare.musicxml+xml");
inline constexpr QLatin1String PDF("application/pdf");
} // namespace AssetFileType

namespace AccompanimentAudioQuality {
inline constexpr QLatin1String LOSSY_OGG_LOW("ogg_low");
inline constexpr QLatin1String LOSSY_OGG_MEDIUM("ogg_medium");
inline constexpr QLatin1String LOSSY_OGG_HIGH("ogg_high");
inline constexpr QLatin1String LOSSLESS_FLAC("flac");
inline constexpr QLatin1String LOSSLESS_WAV("wav");
} // namespace AccompanimentAudioQuality

namespace LessonDetail {
inline constexpr QLatin1String STUB("stub");
inline constexpr QLatin1String STUDIO("studio");
inline constexpr QLatin1String DETAILED_LIBRARY("detailedLibrary");
inline constexpr QLatin1String DETAILED_PROGRESS("detailedProgress");
inline constexpr QLatin1String DETAILED_STORE("detailedStore");
} // namespace LessonDetail

} // namespace velmora
