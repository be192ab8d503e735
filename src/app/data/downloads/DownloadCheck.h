#pragma once

#include "app/data/records/installs/VMALessonInstall.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace velmora {

/// Why a file's download stopped.
struct DownloadFault : std::runtime_error {
    DownloadFault(InstallFault kind, const QString& description)
        : std::runtime_error(description.toStdString()), kind(kind)
    {}

    InstallFault kind;
};

/// Every check that meets the bytes of one file's download, in one place. The package declares the file's size and
/// may give its MD5; a file is whole when it has that size and, where one is given, that digest. Without a declared
/// size it is whole when its transfer ends as the server said it would. Nothing past the declared size is written.
class DownloadCheck {
public:
    /// A size that is not a finite number above 0 declares none, and a digest that is not 32 hexadecimal digits is
    /// none.
    DownloadCheck(double declaredBytes, const QString& md5);

    std::optional<qint64> declaredBytes() const { return _declaredBytes; }
    /// In lower case; empty when the package gives none.
    const QString& md5() const { return _md5; }
    bool hasDigest() const { return !_md5.isEmpty(); }
    bool digestMatches(const QString& digest) const { return digest == _md5; }

    /// What to make of the bytes that an earlier transfer left on the device.
    enum class Leftover {
        NONE,
        /// As long as the file should be: whole, if its digest agrees.
        COMPLETE,
        /// Shorter than it should be: the transfer may go on from its end.
        PART,
        /// Nothing to build on.
        DISCARD
    };
    /// -1 for no file.
    Leftover judge(qint64 bytesOnDevice) const;

    /// Throws a `DownloadFault` unless a reply that announces `totalBytes` for the whole file can give it; 0 announces
    /// nothing.
    void checkAnnounced(double totalBytes) const;
    /// Throws a `DownloadFault` if `more` bytes after the first `received` would pass the declared size.
    void checkMore(qint64 received, qint64 more) const;
    /// Throws a `DownloadFault` unless `received` bytes are the whole file, once the transfer has ended as its
    /// server said it would. `announced` tells whether the server gave the length.
    void checkEnd(qint64 received, bool announced) const;

private:
    std::optional<qint64> _declaredBytes;
    QString _md5;
};

} // namespace velmora
