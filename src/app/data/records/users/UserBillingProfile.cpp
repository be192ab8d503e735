#include "app/data/records/users/UserBillingProfile.h"

namespace velmora {

std::optional<BillingProfileType> billingProfileTypeById(unsigned id)
{
    const BillingProfileType type{id};
    return textOf(type).empty() ? std::nullopt : std::optional(type);
}

QLatin1String UserBillingProfile::paymentIcon() const
{
    static const QMap<QString, QLatin1String> CARDS{{"amex", PaymentIcon::amex},
                                                    {"discover", PaymentIcon::discover},
                                                    {"mastercard", PaymentIcon::mastercard},
                                                    {"visa", PaymentIcon::visa}};
    if (type != BillingProfileType::CREDIT_CARD)
        return PaymentIcon::paypal;
    return CARDS.value(meta.value("cardType").toString().toLower(), PaymentIcon::paypal);
}

} // namespace velmora
