#pragma once

#include <QProcess>

namespace velmora::demo {

/// One run of ffmpeg, fed through its standard input. Throws when it fails.
class Encoder {
public:
    explicit Encoder(const QStringList& arguments);

    /// Returns when the encoder has taken the bytes, so that they never pile up.
    void write(QByteArrayView bytes);
    void finish();

private:
    QProcess _process;
};

} // namespace velmora::demo
