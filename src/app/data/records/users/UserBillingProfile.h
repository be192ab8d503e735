#pragma once

#include "platform/core/Enum.h"

#include <QVariantMap>

namespace velmora {

/// The values are the web service's ids.
enum class BillingProfileType : unsigned { CREDIT_CARD = 1, PAYPAL = 2 };

constexpr auto enumTexts(BillingProfileType)
{
    using enum BillingProfileType;
    return enumTable<BillingProfileType>({{CREDIT_CARD, "creditCard"}, {PAYPAL, "paypal"}});
}

std::optional<BillingProfileType> billingProfileTypeById(unsigned id);

namespace PaymentIcon {
inline constexpr QLatin1String amex("qrc:/icons/payment-amex.svg");
inline constexpr QLatin1String discover("qrc:/icons/payment-discover.svg");
inline constexpr QLatin1String mastercard("qrc:/icons/payment-mastercard.svg");
inline constexpr QLatin1String paypal("qrc:/icons/payment-paypal.svg");
inline constexpr QLatin1String visa("qrc:/icons/payment-visa.svg");
} // namespace PaymentIcon

struct UserBillingProfile {
    unsigned id = 0;
    std::optional<BillingProfileType> type;
    QString identifier;
    bool is_default = false;
    QVariantMap meta;

    QLatin1String paymentIcon() const;

    bool operator==(const UserBillingProfile&) const = default;
};

} // namespace velmora
