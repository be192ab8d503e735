#include "platform/ui/ImageCache.h"

#include <QNetworkReply>

namespace velmora {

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
