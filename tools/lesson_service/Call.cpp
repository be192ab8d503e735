/*
 * Turns the url-encoded body of a call into named text values, and a refusal into the JSON that
 * answers it. Lists arrive flattened into names with brackets, and are regrouped on demand by
 * using the sorted order of the map.
 */
#include "lesson_service/Call.h"

#include "platform/core/Number.h"

#include <QUrl>

#include <cmath>

namespace velmora::lesson_service {

Fields Fields::parse(QByteArray urlEncoded)
{
    Fields fields;
    // Plus signs become spaces before the percent codes are decoded, so that "%2B" still yields a
    // real plus. A pair without "=" is dropped, and of two equal names the later wins.
    for (const QByteArray& pair : urlEncoded.replace('+', ' ').split('&'))
        if (const qsizetype equals = pair.indexOf('='); equals >= 0)
            fields._values[QUrl::fromPercentEncoding(pair.first(equals))] =
                QUrl::fromPercentEncoding(pair.sliced(equals + 1));
    return fields;
}

double Fields::number(const QString& name) const
{
    const double value = toNumber(text(name).toStdString());
    return std::isfinite(value) ? value : 0;
}

unsigned Fields::natural(const QString& name) const
{
    // Negative numbers become 0 before the conversion to an unsigned value.
    return toUint(std::max(number(name), 0.0));
}

std::vector<Fields> Fields::entries(const QString& list) const
{
    std::vector<Fields> found;
    while (true) {
        // The count so far is the next index, so a gap ends the list: with entries 0, 1 and 3, the
        // last is not read.
        const QString prefix = list + '[' + QString::number(found.size()) + "][";
        Fields entry;
        // Names with a common prefix are neighbours in the sorted map. "filters[0][type]" is
        // stored in its entry as "type".
        for (auto field = _values.lowerBound(prefix); field != _values.end() && field.key().startsWith(prefix); ++field)
            entry._values[field.key().sliced(prefix.size()).section(']', 0, 0)] = field.value();
        if (entry._values.isEmpty())
            return found;
        found.push_back(std::move(entry));
    }
}

QJsonObject Refusal::toJson() const
{
    return {{"error", QJsonObject{{"type", code == INVALID_FORM ? "FormValidationError" : "ApiServiceException"},
                                  {"code", code},
                                  {"message", what()},
                                  {"extra", refusedFields}}}};
}

} // namespace velmora::lesson_service
