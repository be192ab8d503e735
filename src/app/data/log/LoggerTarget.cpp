#include "app/data/log/LoggerTarget.h"

#include "app/data/log/Logger.h"
#include "platform/core/Clock.h"
#include "platform/io/Files.h"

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
    if (_file.isOpen())
        return true;
    constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;
    // The permissions apply to a file made now; a log of an older run is closed to others too.
    return isSafeToWrite(_file.fileName()) &&
           _file.open((_clear ? QFile::WriteOnly : QFile::Append) | QFile::Unbuffered, OWNER_ONLY) &&
           _file.setPermissions(OWNER_ONLY);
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
