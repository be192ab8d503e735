#include "platform/ui/ImageCache.h"

#include <QNetworkReply>

namespace velmora {
namespace {

/// Far beyond any cover or portrait; a larger reply is broken off before it is held whole.
constexpr qint64 MAX_IMAGE_BYTES = 8 << 20;

} // namespace

Promise<QImage> ImageCache::load(const QUrl& address)
{
    if (const Promise<QImage>* const known = _entries.object(address); known && !known->failure())
        return *known;
    Promise<QImage> image = fetch(address);
    _entries.insert(address, new Promise(image));
    return image;
}

Promise<QImage> ImageCache::fetch(const QUrl& address)
{
    if (address.scheme() != u"https" && address.scheme() != u"http")
        return Promise<QImage>::rejected(std::invalid_argument("Not a web address"));

    QNetworkRequest request(address);
    request.setTransferTimeout();
    QNetworkReply* const reply = _network.get(request);
    const Deferred<QImage> image;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        if (received > MAX_IMAGE_BYTES || total > MAX_IMAGE_BYTES)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, image] {
        reply->deleteLater();
        const QImage decoded = QImage::fromData(reply->readAll());
        if (reply->error() != QNetworkReply::NoError || decoded.isNull())
            image.reject(std::runtime_error("The picture could not be loaded"));
        else
            image.resolve(decoded);
    });
    return image.promise();
}

} // namespace velmora
