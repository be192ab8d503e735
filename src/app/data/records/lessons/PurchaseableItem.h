#pragma once

#include "app/data/records/lessons/AssetMetadata.h"

namespace velmora {

class IPurchasableItemProvider;

struct PurchaseableItem {
    QString name;
    /// Valid for as long as the record that made this item.
    const IPurchasableItemProvider* relatedItem = nullptr;
    unsigned relatedItemId = 0;
    /// A `PurchaseableItemType` text.
    QString relatedItemType;
    QString promoCode;
};

class IPurchasableItemProvider {
public:
    virtual ~IPurchasableItemProvider() = default;
    virtual std::optional<PurchaseableItem> purchasableItem() const = 0;
};

} // namespace velmora
