#pragma once

#include "app/data/service/readers/ReplyObject.h"
#include "platform/core/Promise.h"

namespace velmora::ServiceErrorFactory {

/// The `APIError` or `FormValidationError` for a reply's "error" member; "Unknown Error" if that has no type.
Failure deserialize(const QJsonValue& error);
APIError deserializeDefaultError(const ReplyObject& error);
FormValidationError deserializeFormInputError(const ReplyObject& error);

} // namespace velmora::ServiceErrorFactory
