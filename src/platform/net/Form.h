#pragma once

#include <QString>

#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

/// The fields of a request: one text per name, in the order they were first set.
class Form {
public:
    using Field = std::pair<QString, QString>;

    Form& set(const QString& name, const QString& value);

    /// Numbers go in their shortest form, or as "NaN"; Booleans as "true" and "false".
    template <typename T>
    requires std::is_arithmetic_v<T> Form& set(const QString& name, T value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return set(name, value ? "true" : "false");
        else
            return setNumber(name, static_cast<double>(value));
    }

    /// Sets each field of `entry` as "list[index][field]".
    Form& setEntry(const QString& list, std::size_t index, const Form& entry);

    const std::vector<Field>& fields() const { return _fields; }
    QByteArray urlEncoded() const;

private:
    Form& setNumber(const QString& name, double value);

    std::vector<Field> _fields;
};

} // namespace velmora
