#pragma once

#include <QJsonValue>

namespace velmora::JSONSerializer {

/// A text that is not JSON gives an object whose only member, "error", holds that text.
QJsonValue deserialize(const QByteArray& text);
QString serialize(const QJsonValue& value);

} // namespace velmora::JSONSerializer
