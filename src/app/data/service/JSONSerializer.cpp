#include "app/data/service/JSONSerializer.h"

#include "platform/io/StoredForm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora::JSONSerializer {

std::optional<QJsonValue> parse(const QByteArray& text)
{
    constexpr QByteArrayView BYTE_ORDER_MARK("\xEF\xBB\xBF");
    const QByteArray json = text.startsWith(BYTE_ORDER_MARK) ? text.sliced(BYTE_ORDER_MARK.size()) : text;
    // Qt reads only whole objects and lists, so a lone value travels inside a list of one.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + json + ']').array();
    return wrapped.size() == 1 ? std::optional(wrapped.first()) : std::nullopt;
}

QJsonValue deserialize(const QByteArray& text)
{
    return parse(text).value_or(QJsonObject{{"error", QString::fromUtf8(text)}});
}

QString serialize(const QJsonValue& value)
{
    return jsonText(value);
}

} // namespace velmora::JSONSerializer
