/*
 * Starts ffmpeg with a pipe as its standard input, passes it bytes, and waits for it to end.
 * `finish` must follow the last `write`, since only there is the exit status checked.
 */
#include "Encoder.h"

#include <fcntl.h>
#include <unistd.h>

namespace velmora::demo {
namespace {

constexpr int NO_TIMEOUT = -1;
constexpr int PIPE_BYTES = 1 << 20;

} // namespace

Encoder::Encoder(const QStringList& arguments)
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open a pipe");
    const auto [readEnd, writeEnd] = ends;
    fcntl(writeEnd, F_SETPIPE_SZ, PIPE_BYTES);
    _input.open(writeEnd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle);

    _process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Both pipe ends close on exec, but the copy made by `dup2` does not, so ffmpeg keeps its
    // input without inheriting the write end.
    _process.setChildProcessModifier([input = readEnd] { dup2(input, STDIN_FILENO); });
    _process.start(FFMPEG, QStringList{"-loglevel", "error", "-y"} + arguments);
    close(readEnd);
    if (!_process.waitForStarted(NO_TIMEOUT))
        throw std::runtime_error("Cannot start " FFMPEG);
}

void Encoder::write(QByteArrayView bytes)
{
    if (_input.write(bytes.data(), bytes.size()) != bytes.size())
        throw std::runtime_error("The encoder stopped early.");
}

void Encoder::finish()
{
    // Closing comes before waiting: ffmpeg sees the end of its input only then, and the wait has
    // no time limit.
    _input.close();
    _process.waitForFinished(NO_TIMEOUT);
    if (_process.exitStatus() != QProcess::NormalExit || _process.exitCode() != 0)
        throw std::runtime_error("The encoder failed.");
}

} // namespace velmora::demo
