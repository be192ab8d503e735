/*
 * Compresses and restores whole byte arrays in memory with zlib. `deflate` needs one call, into a
 * buffer sized for the worst case. `inflate` cannot know the size of its result, so it grows it
 * chunk by chunk and checks the caller's limit on the way.
 */
#include "platform/io/Zlib.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <new>
#include <stdexcept>

namespace velmora::Zlib {

QByteArray deflate(const QByteArray& bytes)
{
    uLongf size = compressBound(bytes.size());
    QByteArray stream(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
                 bytes.size()) != Z_OK)
        throw std::bad_alloc();
    stream.truncate(static_cast<qsizetype>(size));
    return stream;
}

QByteArray inflate(const QByteArray& bytes, qsizetype limit)
{
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(bytes.constData()),
                    .avail_in = static_cast<uInt>(bytes.size())};
    if (inflateInit(&stream) != Z_OK)
        throw std::bad_alloc();
    const QScopeGuard end([&] { inflateEnd(&stream); });

    QByteArray inflated;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char chunk[1 << 16];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = ::inflate(&stream, Z_NO_FLUSH);
        // A stream cut short, or empty input, makes zlib report that it cannot go on, so the loop
        // ends here.
        if (status != Z_OK && status != Z_STREAM_END)
            throw std::runtime_error("The compressed data is damaged or incomplete");
        // Checked before appending: with a limit of 100000, a second full chunk brings the total
        // to 131072 and throws. Exactly `limit` bytes pass.
        if (std::cmp_greater(stream.total_out, limit))
            throw std::runtime_error("The compressed data is too large");
        inflated.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
    }
    return inflated;
}

} // namespace velmora::Zlib
