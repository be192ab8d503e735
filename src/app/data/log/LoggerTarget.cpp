#include "app/data/log/LoggerTarget.h"

#include "app/data/log/Logger.h"
#include "platform/core/Clock.h"

#include <iostream>

namespace velmora {
namespace {

constexpr Millis IDLE_TIME = 5s;

} // namespace

LoggerTarget::LoggerTarget(const QString& file, bool clear)
    : LogTarget(LoggerType::VELMORA_LOG), _file(file), _clear(clear)
{}

bool LoggerTarget::openStream()
{
    return _file.isOpen() || _file.open((_clear ? QFile::WriteOnly : QFile::Append) | QFile::Unbuffered);
}

void LoggerTarget::closeFileStream()
{
    _idleTimer.end();
    _file.close();
}

void LoggerTarget::writeLine(const QString& line)
{
    const QByteArray text = line.toLocal8Bit() + '\n';
    // A log that cannot be written, as in a folder that cannot be written, must not hide what goes wrong.
    if (!openStream() || _file.write(text) != text.size()) {
        std::cerr.write(text.constData(), text.size()).flush();
        return closeFileStream();
    }
    try {
        _idleTimer = Clock::current().after(IDLE_TIME, [this] { closeFileStream(); });
    } catch (const std::logic_error&) {
        // The first and last lines of a run may be written while no clock is running.
        closeFileStream();
    }
}

} // namespace velmora
