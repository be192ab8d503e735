#pragma once

#include <QJsonValue>

#include <optional>

namespace velmora::JSONSerializer {

/// None for a text that is not JSON.
std::optional<QJsonValue> parse(const QByteArray& text);
/// A text that is not JSON gives an object whose only member, "error", holds that text.
QJsonValue deserialize(const QByteArray& text);
QString serialize(const QJsonValue& value);

} // namespace velmora::JSONSerializer
