/*
 * Routes the application's log lines to one file in the storage directory.
 */
#include "app/data/log/VelmoraLogger.h"

#include "app/data/util/ApplicationUtil.h"
#include "platform/io/Files.h"

namespace velmora {

VelmoraLogger::VelmoraLogger()
    : logFile(ApplicationUtil::storageDirectory().filePath("VelmoraLog.txt")), _target(logFile)
{
    Logger::addTarget(_target);
}

void VelmoraLogger::log(const QString& message, LogLevel level)
{
    if (const VelmoraLogger& instance = getInstance(); !instance._blocked)
        instance._logger.log(message, level);
}

void VelmoraLogger::shutdown()
{
    // Before closing, because the target opens its file again for the next line it gets.
    _blocked = true;
    _target.closeFileStream();
}

void VelmoraLogger::clearFiles()
{
    // Windows does not delete an open file. Logging is not blocked here, so the next line opens
    // the file anew.
    _target.closeFileStream();
    removeFile(logFile);
    removeFolder(logArchiveDirectory().path());
}

QDir VelmoraLogger::logArchiveDirectory() const
{
    return ApplicationUtil::storageDirectory().filePath("logs");
}

} // namespace velmora
