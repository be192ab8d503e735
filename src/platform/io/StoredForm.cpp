/*
 * Turns the basic values into JSON and back, in pairs of `write` and `read` that must agree on the
 * form. Special forms cover what plain JSON values would lose: numbers that are not finite, null
 * as against empty texts, and invalid dates.
 */
#include "platform/io/StoredForm.h"

#include "platform/io/Conversions.h"

#include <QJsonDocument>

namespace velmora::detail {
namespace {

/// JSON has no NaN or infinity, so these are stored as tagged texts.
constexpr QLatin1String NUMBER_ALIAS("Number");
constexpr QLatin1String NUMBER_TEXT("text");

double numberOf(const QJsonValue& stored)
{
    if (stored[TYPE_TAG] == NUMBER_ALIAS)
        return toNumber(stored[NUMBER_TEXT].toString().toStdString());
    return stored.toDouble(NaN);
}

} // namespace

QJsonValue write(bool value)
{
    return value;
}

QJsonValue write(int value)
{
    return value;
}

QJsonValue write(unsigned value)
{
    // A signed 64-bit number holds the whole range, up to 4294967295, which an int would not.
    return qint64{value};
}

QJsonValue write(double value)
{
    if (std::isfinite(value))
        return value;
    return QJsonObject{{TYPE_TAG, NUMBER_ALIAS}, {NUMBER_TEXT, numberString(value)}};
}

QJsonValue write(const QString& value)
{
    return value.isNull() ? QJsonValue() : value;
}

QJsonValue write(const QDateTime& value)
{
    return value.isValid() ? value.toMSecsSinceEpoch() : QJsonValue();
}

QJsonValue write(const QVariant& value)
{
    // A double goes through its own overload, so that a NaN or infinity held in a variant is
    // tagged too.
    return value.typeId() == QMetaType::Double ? write(value.toDouble()) : QJsonValue::fromVariant(value);
}

QJsonValue write(const QVariantMap& value)
{
    QJsonObject object;
    for (const auto& [name, member] : value.asKeyValueRange())
        object.insert(name, write(member));
    return object;
}

void read(const QJsonValue& stored, bool& value)
{
    value = stored.toBool();
}

void read(const QJsonValue& stored, int& value)
{
    value = toInt(stored.toDouble());
}

void read(const QJsonValue& stored, unsigned& value)
{
    value = toUint(stored.toDouble());
}

void read(const QJsonValue& stored, double& value)
{
    value = numberOf(stored);
}

void read(const QJsonValue& stored, QString& value)
{
    value = stored.toString();
    // Null and empty texts are stored apart, as null and "", so a stored empty text must not come
    // back null.
    if (stored.isString() && value.isNull())
        value = "";
}

void read(const QJsonValue& stored, QDateTime& value)
{
    // An invalid date is stored as null, which arrives here as NaN.
    value = dateFromMillis(numberOf(stored));
}

void read(const QJsonValue& stored, QVariant& value)
{
    if (stored.isNull())
        value.clear();
    else
        value = stored.isDouble() || stored[TYPE_TAG] == NUMBER_ALIAS ? numberOf(stored) : stored.toVariant();
}

void read(const QJsonValue& stored, QVariantMap& value)
{
    value.clear();
    const QJsonObject object = stored.toObject();
    for (auto member = object.begin(); member != object.end(); ++member)
        read(member.value(), value[member.key()]);
}

} // namespace velmora::detail

QByteArray velmora::jsonText(const QJsonValue& value)
{
    // Qt writes only whole objects and lists, so the value travels inside a list of one.
    QJsonArray wrapped;
    wrapped.append(value);
    // A value of true is written as [true]; `sliced` takes off the first bracket and `chopped` the
    // last, leaving true.
    return QJsonDocument(wrapped).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}
