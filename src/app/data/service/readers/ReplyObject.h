#pragma once

#include "app/data/service/APIError.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace velmora {

/// A reply that lacks something it must have, or has it in another form.
struct ReplyError : APIError {
    using APIError::APIError;
};

/// One object of a reply, whose members convert leniently to the types of the records. Null counts as missing; a
/// missing member gives 0, NaN, a null text, false or an invalid date.
class ReplyObject {
public:
    ReplyObject(QJsonObject members) : _members(std::move(members)) {}
    /// Throws `ReplyError` unless the value is an object.
    ReplyObject(const QJsonValue& value);

    /// Servers whose language has one type for lists and maps write an empty object as an empty list.
    static bool isObject(const QJsonValue& value) { return value.isObject() || value == QJsonArray(); }
    static double numberOf(const QJsonValue& value);
    static QString textOf(const QJsonValue& value);

    bool has(const char* name) const;
    double real(const char* name) const { return numberOf(member(name)); }
    int integer(const char* name) const;
    unsigned natural(const char* name) const;
    QString text(const char* name) const { return textOf(member(name)); }
    /// A text that is shown on one line, such as a title or a name.
    QString line(const char* name) const;
    bool truth(const char* name) const;
    /// From Unix seconds.
    QDateTime date(const char* name) const;

    /// Throws `ReplyError` if it is missing.
    ReplyObject object(const char* name) const;
    /// The member if it is an object, else an object without members.
    ReplyObject members(const char* name) const { return member(name).toObject(); }
    /// Empty if it is missing. Throws `ReplyError` if it is not a list.
    QJsonArray array(const char* name) const;

    /// What `read` makes of the member, or else nothing. A member that is there but is no object is dropped with a
    /// warning: one odd member must not cost the whole reply.
    template <typename Reader>
    auto optional(const char* name, Reader read) const -> std::optional<decltype(read(*this))>
    {
        if (!has(name))
            return std::nullopt;
        if (!isObject(member(name))) {
            warnOfOddMember(name);
            return std::nullopt;
        }
        return read(object(name));
    }

    /// What `read` makes of each element of a list.
    template <typename Reader>
    auto list(const char* name, Reader read) const
    {
        std::vector<decltype(read(QJsonValue()))> items;
        for (const QJsonValue element : array(name))
            items.push_back(read(element));
        return items;
    }

private:
    void warnOfOddMember(const char* name) const;
    QJsonValue member(const char* name) const { return _members.value(QLatin1String(name)); }

    QJsonObject _members;
};

} // namespace velmora
