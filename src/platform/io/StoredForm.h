/*
 * Converts values to JSON and back by a choice made at compile time from the type: basic values go
 * to the `read` and `write` overloads and enums to their numbers, while optionals, shared
 * pointers, lists and records recurse into what they hold. `toStored` and `fromStored` test the
 * type in the same order and must change together, or one could not read what the other writes. A
 * record needs its `StoredForm`, and its alias registered before it is stored or read.
 */
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

#include <memory>
#include <optional>
#include <ranges>

namespace velmora {

/// Specialised for each stored record, with one function that names its members for reading and writing alike:
///
///     static void members(auto& tempo, auto member) { member("type", tempo.type); }
template <typename Record>
struct StoredForm;

namespace detail {

// A record's members must not use this name, as inserting one would replace the tag.
inline constexpr QLatin1String TYPE_TAG("$type");

template <typename Record>
inline QLatin1String alias;

template <typename T, template <typename...> typename Template>
inline constexpr bool IS = false;
template <template <typename...> typename Template, typename... Arguments>
inline constexpr bool IS<Template<Arguments...>, Template> = true;

QJsonValue write(bool value);
QJsonValue write(int value);
QJsonValue write(unsigned value);
QJsonValue write(double value);
QJsonValue write(const QString& value);
QJsonValue write(const QDateTime& value);
QJsonValue write(const QVariant& value);
QJsonValue write(const QVariantMap& value);

void read(const QJsonValue& stored, bool& value);
void read(const QJsonValue& stored, int& value);
void read(const QJsonValue& stored, unsigned& value);
void read(const QJsonValue& stored, double& value);
void read(const QJsonValue& stored, QString& value);
void read(const QJsonValue& stored, QDateTime& value);
void read(const QJsonValue& stored, QVariant& value);
void read(const QJsonValue& stored, QVariantMap& value);

// The reference must bind exactly, so an enum does not pass as an int. The overloads have to be
// declared above this, since the qualified call finds no later ones.
template <typename T>
concept Plain = requires(T& value)
{
    detail::read(QJsonValue(), value);
};

} // namespace detail

/// On one line.
QByteArray jsonText(const QJsonValue& value);

/// Records of this class are tagged with `name` when stored, and one tagged otherwise is not read as this class.
template <typename Record>
void registerAlias(const char* name)
{
    detail::alias<Record> = QLatin1String(name);
}

template <typename T>
QJsonValue toStored(const T& value)
{
    // Comes first because a text and a variant map are ranges too and would otherwise be taken for
    // lists.
    if constexpr (detail::Plain<T>) {
        return detail::write(value);
    } else if constexpr (std::is_enum_v<T>) {
        // The numbers are thus part of the file's form: `LogLevel::WARN` is stored as 6, and
        // renumbering would change what existing files mean.
        return static_cast<int>(value);
    } else if constexpr (detail::IS<T, std::optional> || detail::IS<T, std::shared_ptr>) {
        return value ? toStored(*value) : QJsonValue();
    } else if constexpr (std::ranges::range<T>) {
        QJsonArray items;
        for (const auto& item : value)
            items.append(toStored(item));
        return items;
    } else {
        QJsonObject object;
        object.insert(detail::TYPE_TAG, detail::alias<T>);
        StoredForm<T>::members(
            value, [&](const char* name, const auto& member) { object.insert(QLatin1String(name), toStored(member)); });
        return object;
    }
}

/// Tells whether `stored` had the form of a `T`. What is absent keeps its default; list entries of another form are
/// passed over.
template <typename T>
bool fromStored(const QJsonValue& stored, T& value)
{
    // Leaves `value` as it was, which is how a member that a file does not have yet keeps its
    // default.
    if (stored.isUndefined())
        return false;
    if constexpr (detail::Plain<T>) {
        detail::read(stored, value);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(stored.toInt());
        return true;
    } else if constexpr (detail::IS<T, std::optional>) {
        if (!fromStored(stored, value.emplace()))
            value.reset();
        return value.has_value();
    } else if constexpr (detail::IS<T, std::shared_ptr>) {
        value = std::make_shared<typename T::element_type>();
        if (!fromStored(stored, *value))
            value.reset();
        return value != nullptr;
    } else if constexpr (std::ranges::range<T>) {
        value.clear();
        // Of three records whose second has another tag, the first and third are kept, in order,
        // and the result is still true.
        for (const QJsonValue entry : stored.toArray())
            if (typename T::value_type item{}; fromStored(entry, item))
                value.push_back(std::move(item));
        return stored.isArray();
    } else {
        const QJsonObject object = stored.toObject();
        if (object.value(detail::TYPE_TAG) != QJsonValue(detail::alias<T>))
            return false;
        // The members' own results are not looked at: once the tag fits, the record counts as
        // read.
        StoredForm<T>::members(
            value, [&](const char* name, auto& member) { fromStored(object.value(QLatin1String(name)), member); });
        return true;
    }
}

} // namespace velmora
