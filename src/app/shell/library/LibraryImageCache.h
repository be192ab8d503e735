#pragma once

#include "platform/ui/ImageCache.h"

#include <QCoreApplication>

namespace velmora {

/// The one cache of cover art.
class LibraryImageCache {
public:
    LibraryImageCache() = delete;

    /// Only the first call's limit counts.
    static ImageCache* getInstance(int maxEntries = 100)
    {
        static auto* const cache = new ImageCache(maxEntries, QCoreApplication::instance());
        return cache;
    }
};

} // namespace velmora
