#pragma once

#include <QVariantList>

#include <stdexcept>
#include <vector>

namespace velmora {

/// Why a call to the web service failed: `failure.as<APIError>()`.
struct APIError : std::runtime_error {
    /// The code of every failed transfer, which tells an outage from a refusal.
    static constexpr int CONNECTION_ERROR = 2032;

    explicit APIError(const QString& message = {}, int code = 0)
        : std::runtime_error(message.toStdString()), errorID(code)
    {}

    QString message() const { return what(); }

    int errorID;
    QVariantList extra;
};

/// A reply that came, or was announced, larger than its kind may be. It keeps the code of a failed transfer, so that
/// whoever keeps work for later on an outage still does, while the learner can be told that the service was reached.
struct OversizedReplyError : APIError {
    using APIError::APIError;
};

struct FormValidationErrorDetail {
    /// The name under which the field was sent.
    QString field;
    QString errorCode;
    /// For showing next to the field.
    QString errorMessage;
};

/// A form that was rejected field by field.
struct FormValidationError : APIError {
    using APIError::APIError;

    std::vector<FormValidationErrorDetail> details;
};

} // namespace velmora
