/*
 * Names the application's screens as text constants and declares the event that carries a
 * location. One struct serves three types: a request to go somewhere, the news that the location
 * changed, and a request to go back.
 */
#pragma once

#include "platform/core/Event.h"

#include <QString>

namespace velmora {

namespace NavigationScreen {
// The spellings follow no single pattern, as "Library_Songs", "LessonPlayer" and
// "UPDATE_INFORMATION" show, so use the constants and never build a text from a name.
inline constexpr QLatin1String INTRO("Intro");
inline constexpr QLatin1String LOGIN("Login");
inline constexpr QLatin1String REGISTER("Register");
inline constexpr QLatin1String LIBRARY_BOOTCAMP("Library_Bootcamp");
inline constexpr QLatin1String LIBRARY_SONGS("Library_Songs");
inline constexpr QLatin1String LIBRARY_COURSE("Library_Course");
inline constexpr QLatin1String LESSON_PLAYER("LessonPlayer");
inline constexpr QLatin1String SETTINGS_ACCOUNT("Settings_Account");
inline constexpr QLatin1String SETTINGS_PIANO("Settings_Piano");
inline constexpr QLatin1String SETTINGS_VOLUME("Settings_Volume");
inline constexpr QLatin1String UPDATE_INFORMATION("UPDATE_INFORMATION");
} // namespace NavigationScreen

struct NavigationEvent : Event {
    static constexpr EventType<NavigationEvent> NAVIGATE{"NavigationEvent-NAVIGATE"};
    static constexpr EventType<NavigationEvent> LOCATION_CHANGED{"NavigationEvent-LOCATION_CHANGED"};
    static constexpr EventType<NavigationEvent> NAVIGATE_BACK{"NavigationEvent-NAVIGATE_BACK"};

    QString location;
    /// On location changes only; null on the first.
    QString previousLocation;
};

} // namespace velmora
