#pragma once

#include <QDateTime>
#include <QLocale>

namespace velmora {

/// "Mar 5, 2018" in local time; empty for an invalid date.
inline QString dateText(const QDateTime& date)
{
    return QLocale::c().toString(date.toLocalTime(), u"MMM d, yyyy");
}

} // namespace velmora
