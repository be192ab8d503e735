/*
 * Loads two pictures from a scripted server through the cache, one of ordinary size and one small
 * in bytes but huge in pixels, and expects only the second to be refused.
 */
#include "platform/ui/ImageCache.h"

#include "platform/net/ScriptedServer.h"

#include <QBuffer>

namespace velmora {
namespace {

QByteArray png(QSize size)
{
    // One bit per pixel and a single colour keep even a huge picture small when compressed.
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer file(&bytes);
    image.save(&file, "PNG");
    return bytes;
}

TEST(ImageCache, APictureThatWouldUnpackBeyondAnyCoverIsRefusedUnread)
{
    ScriptedServer server;
    server.replies["/cover.png"].body = png({640, 480});
    // Some kilobytes of one colour that would unpack to 64 MiB and more.
    server.replies["/bomb.png"].body = png({4097, 4096});
    ImageCache cache(10);

    EXPECT_EQ(awaited(cache.load(server.url("/cover.png"))).size(), QSize(640, 480));
    EXPECT_LT(server.replies["/bomb.png"].body.size(), 100'000);
    const auto bomb = cache.load(server.url("/bomb.png"));
    ASSERT_TRUE(eventually([&] { return !bomb.isPending(); }));
    ASSERT_TRUE(bomb.failure());
    EXPECT_EQ(bomb.failure()->message(), "The picture is too large");
}

} // namespace
} // namespace velmora
