#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <stdexcept>
#include <vector>

namespace velmora::lesson_service {

/// The form fields of one call, or of one entry of a list in it.
class Fields {
public:
    static Fields parse(QByteArray urlEncoded);

    QString text(const QString& name) const { return _values.value(name); }
    /// 0 unless it is a finite number.
    double number(const QString& name) const;
    unsigned natural(const QString& name) const;
    /// The entries sent as "list[0][...]", "list[1][...]" and so on.
    std::vector<Fields> entries(const QString& list) const;

private:
    QMap<QString, QString> _values;
};

/// Ends a call with an "error" member.
struct Refusal : std::runtime_error {
    enum Code { INVALID_FORM = 1, NOT_FOUND = 404, WRONG_LOGIN = 2002, NO_SESSION = 2003, FORBIDDEN = 2004 };

    Refusal(Code code, const char* message, QJsonArray refusedFields = {})
        : std::runtime_error(message), code(code), refusedFields(std::move(refusedFields))
    {}

    QJsonObject toJson() const;

    Code code;
    QJsonArray refusedFields;
};

} // namespace velmora::lesson_service
