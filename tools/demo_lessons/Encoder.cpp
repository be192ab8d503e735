#include "Encoder.h"

namespace velmora::demo {
namespace {

constexpr int NO_TIMEOUT = -1;

} // namespace

Encoder::Encoder(const QStringList& arguments)
{
    _process.setProcessChannelMode(QProcess::ForwardedChannels);
    _process.start(FFMPEG, QStringList{"-loglevel", "error", "-y"} + arguments);
    if (!_process.waitForStarted(NO_TIMEOUT))
        throw std::runtime_error("Cannot start " FFMPEG);
}

void Encoder::write(QByteArrayView bytes)
{
    _process.write(bytes.data(), bytes.size());
    while (_process.bytesToWrite() > 0)
        if (!_process.waitForBytesWritten(NO_TIMEOUT))
            throw std::runtime_error("The encoder stopped early.");
}

void Encoder::finish()
{
    _process.closeWriteChannel();
    _process.waitForFinished(NO_TIMEOUT);
    if (_process.exitStatus() != QProcess::NormalExit || _process.exitCode() != 0)
        throw std::runtime_error("The encoder failed.");
}

} // namespace velmora::demo
