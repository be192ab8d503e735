#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Number.h"

#include <QDateTime>
#include <QString>

#include <cmath>

// The conversions of platform/core, for the layers that speak in Qt's types.
namespace velmora {

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString toQString(TextEnum auto value)
{
    return toQString(textOf(value));
}

inline QString numberString(double value)
{
    return toQString(numberText(value));
}

/// Invalid for NaN and for anything further than a hundred million days from the epoch.
/// In UTC, because every use of a local time asks the system for its zone.
inline QDateTime dateFromMillis(double sinceEpoch)
{
    return std::abs(sinceEpoch) <= 8.64e15 ? QDateTime::fromMSecsSinceEpoch(toInt64(sinceEpoch), Qt::UTC) : QDateTime();
}

} // namespace velmora
