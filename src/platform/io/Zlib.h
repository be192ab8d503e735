#pragma once

#include <QByteArray>

/// Plain zlib streams: header, deflate data, Adler-32 trailer.
namespace velmora::Zlib {

QByteArray deflate(const QByteArray& bytes);

/// Throws `std::runtime_error` for a stream that is damaged, stops short of its end or holds more than `limit` bytes.
QByteArray inflate(const QByteArray& bytes, qsizetype limit);

} // namespace velmora::Zlib
