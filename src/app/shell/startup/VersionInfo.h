/*
 * Holds the version and build that main gives to Qt, joined as 2.3.285 and printed by --version.
 */
#pragma once

#include <QDateTime>

namespace velmora::VersionInfo {

inline const QString version = "2.3";
inline const QString buildNumber = "285";
inline const QDateTime buildDate = QDate(2018, 7, 16).startOfDay();

inline QString getVersionString()
{
    return version + "." + buildNumber;
}

} // namespace velmora::VersionInfo
