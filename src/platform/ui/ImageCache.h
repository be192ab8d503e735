#pragma once

#include "platform/core/Promise.h"

#include <QCache>
#include <QImage>
#include <QNetworkAccessManager>
#include <QUrl>

namespace velmora {

/// Fetches pictures from the web and keeps those used last.
class ImageCache : public QObject {
    Q_OBJECT

public:
    explicit ImageCache(int maxEntries, QObject* parent = nullptr) : QObject(parent), _entries(maxEntries) {}

    /// A picture that failed to load is asked for again.
    Promise<QImage> load(const QUrl& address);

private:
    Promise<QImage> fetch(const QUrl& address);

    QCache<QUrl, Promise<QImage>> _entries;
    QNetworkAccessManager _network;
};

} // namespace velmora
