#pragma once

#include "app/data/records/lessons/Lesson.h"

namespace velmora {

/// A group of lessons offered together, such as a tour.
struct LessonPackage : IPurchasableItemProvider {
    unsigned id = 0;
    QString name;
    std::shared_ptr<AssetMetadata> coverArtAsset;
    std::optional<Artist> artist;
    /// A `LessonPackageType` text.
    QString type;

    std::optional<PurchaseableItem> purchasableItem() const override
    {
        if (type != LessonPackageType::BOOTCAMP)
            return std::nullopt;
        return PurchaseableItem{name, this, id, PurchaseableItemType::BOOTCAMP_LESSON_PACKAGE};
    }
};

} // namespace velmora
