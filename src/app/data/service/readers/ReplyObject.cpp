/*
 * Converts the members of one JSON object to the types of the records. Scalars pass through
 * `numberOf` or `textOf`, so a number sent as text still reads as a number, and the reverse.
 * Nested objects and lists are checked instead, and throw when their form is wrong.
 */
#include "app/data/service/readers/ReplyObject.h"

#include "app/data/log/VelmoraLogger.h"
#include "platform/io/Conversions.h"
#include "platform/io/OneLine.h"

namespace velmora {

ReplyObject::ReplyObject(const QJsonValue& value) : _members(value.toObject())
{
    // `toObject` itself gives an empty object for anything else, so only this check refuses a
    // wrong value. An empty list passes and has no members.
    if (!isObject(value))
        throw ReplyError("The reply has something else where an object belongs");
}

double ReplyObject::numberOf(const QJsonValue& value)
{
    if (value.isString())
        return toNumber(value.toString().toStdString());
    // Null, missing, list and object values all end as NaN.
    return value.isBool() ? value.toBool() : value.toDouble(NaN);
}

QString ReplyObject::textOf(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    return value.isDouble() ? numberString(value.toDouble()) : value.toString();
}

bool ReplyObject::has(const char* name) const
{
    const QJsonValue value = member(name);
    return !value.isUndefined() && !value.isNull();
}

QString ReplyObject::line(const char* name) const
{
    return oneLine(text(name));
}

int ReplyObject::integer(const char* name) const
{
    return toInt(real(name));
}

unsigned ReplyObject::natural(const char* name) const
{
    return toUint(real(name));
}

bool ReplyObject::truth(const char* name) const
{
    const QJsonValue value = member(name);
    // `has` is needed because null and missing values differ from false, 0 and "" and would
    // otherwise count as true.
    return has(name) && value != false && value != 0 && value != "";
}

QDateTime ReplyObject::date(const char* name) const
{
    // A missing member is NaN and stays so when multiplied, which gives the invalid date.
    return dateFromMillis(real(name) * 1000);
}

void ReplyObject::warnOfOddMember(const char* name) const
{
    VelmoraLogger::log(
        QString("The reply's \"%1\" is not an object, and was left out (id %2)").arg(name, textOf(member("id"))),
        LogLevel::WARN);
}

ReplyObject ReplyObject::object(const char* name) const
{
    // The constructor checks too, but only this error can name the member.
    if (!isObject(member(name)))
        throw ReplyError(QString("The reply has no object \"%1\"").arg(name));
    return member(name);
}

QJsonArray ReplyObject::array(const char* name) const
{
    if (has(name) && !member(name).isArray())
        throw ReplyError(QString("The reply's \"%1\" is not a list").arg(name));
    return member(name).toArray();
}

} // namespace velmora
