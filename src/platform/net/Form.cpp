/*
 * Collects named texts and encodes them as a URL-encoded body. Numbers and nested entries are
 * turned into plain fields that go through the same `set`.
 */
#include "platform/net/Form.h"

#include "platform/core/Number.h"

#include <QByteArrayList>
#include <QUrl>

#include <algorithm>

namespace velmora {

Form& Form::set(const QString& name, const QString& value)
{
    // Setting a, b and then a again changes the value of a but keeps it first.
    if (const auto field = std::ranges::find(_fields, name, &Field::first); field != _fields.end())
        field->second = value;
    else
        _fields.emplace_back(name, value);
    return *this;
}

Form& Form::setNumber(const QString& name, double value)
{
    return set(name, QString::fromStdString(numberText(value)));
}

Form& Form::setEntry(const QString& list, std::size_t index, const Form& entry)
{
    // For list "items", index 0 and field "id" the name becomes "items[0][id]".
    for (const auto& [name, value] : entry._fields)
        set(list + '[' + QString::number(index) + "][" + name + ']', value);
    return *this;
}

QByteArray Form::urlEncoded() const
{
    // Not `QUrlQuery`, which leaves a "+" for the server to read as a blank.
    QByteArrayList pairs;
    // An "&" or "=" inside a value is encoded too, so it cannot split a pair.
    for (const auto& [name, value] : _fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

} // namespace velmora
