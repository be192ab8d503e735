/*
 * Turns the "error" member of a reply into the failure that a promise carries, choosing the kind
 * by its "type".
 */
#include "app/data/service/readers/ServiceErrorFactory.h"

namespace velmora::ServiceErrorFactory {

Failure deserialize(const QJsonValue& error)
{
    // `toObject` makes an empty object of a text or null, which then ends as "Unknown Error";
    // converting the value directly would throw.
    const ReplyObject members = error.toObject();
    if (!members.has("type"))
        return APIError("Unknown Error");
    if (members.text("type") == "FormValidationError")
        return deserializeFormInputError(members);
    return deserializeDefaultError(members);
}

APIError deserializeDefaultError(const ReplyObject& error)
{
    return APIError(error.text("message"), error.integer("code"));
}

FormValidationError deserializeFormInputError(const ReplyObject& error)
{
    FormValidationError result(error.text("message"), error.integer("code"));
    // A missing "extra" gives no details, but an element that is no object throws `ReplyError`.
    result.details = error.list("extra", [](const ReplyObject& detail) {
        return FormValidationErrorDetail{detail.text("field"), detail.text("errorCode"), detail.text("errorMessage")};
    });
    return result;
}

} // namespace velmora::ServiceErrorFactory
