#include "platform/ui/ImageCache.h"

#include "platform/core/Background.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkReply>

namespace velmora {
namespace {

/// Far beyond any cover or portrait; a larger reply is broken off before it is held whole.
constexpr qint64 MAX_IMAGE_BYTES = 8 << 20;
/// Also far beyond any cover, where a small file of one colour could unpack to gigabytes.
constexpr qint64 MAX_DECODED_PIXELS = 4096 * 4096;

QImage decode(QByteArray bytes)
{
    QBuffer file(&bytes);
    QImageReader reader(&file);
    // The header tells the size before anything is unpacked.
    if (const QSize size = reader.size(); qint64{size.width()} * size.height() > MAX_DECODED_PIXELS)
        throw std::runtime_error("The picture is too large");
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("The picture could not be loaded");
    return image;
}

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
        if (reply->error() != QNetworkReply::NoError)
            return image.reject(std::runtime_error("The picture could not be loaded"));
        // Decoding a large picture takes frames.
        image.settleWith([bytes = reply->readAll()] { return inBackground([bytes] { return decode(bytes); }); });
    });
    return image.promise();
}

} // namespace velmora
