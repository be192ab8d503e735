#include "app/data/service/JSONSerializer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Qt reads and writes only whole objects and lists, so a lone value travels inside a list of one.
namespace velmora::JSONSerializer {

std::optional<QJsonValue> parse(const QByteArray& text)
{
    constexpr QByteArrayView BYTE_ORDER_MARK("\xEF\xBB\xBF");
    const QByteArray json = text.startsWith(BYTE_ORDER_MARK) ? text.sliced(BYTE_ORDER_MARK.size()) : text;
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + json + ']').array();
    return wrapped.size() == 1 ? std::optional(wrapped.first()) : std::nullopt;
}

QJsonValue deserialize(const QByteArray& text)
{
    return parse(text).value_or(QJsonObject{{"error", QString::fromUtf8(text)}});
}

QString serialize(const QJsonValue& value)
{
    QJsonArray wrapped;
    wrapped.append(value);
    return QJsonDocument(wrapped).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

} // namespace velmora::JSONSerializer
