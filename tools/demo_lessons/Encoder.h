#pragma once

#include <QFile>
#include <QProcess>

namespace velmora::demo {

/// One run of ffmpeg, fed through its standard input. Throws when it fails.
class Encoder {
public:
    explicit Encoder(const QStringList& arguments);

    void write(QByteArrayView bytes);
    void finish();

private:
    QProcess _process;
    /// A pipe of our own, because `QProcess` would copy gigabytes of frames through its buffers.
    QFile _input;
};

} // namespace velmora::demo
