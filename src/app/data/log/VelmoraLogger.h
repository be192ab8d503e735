#pragma once

#include "app/data/log/Logger.h"
#include "app/data/log/LoggerTarget.h"
#include "app/data/util/Singleton.h"

#include <QDir>

namespace velmora {

/// The application log: one text file in the storage directory that keeps the lines of every run.
class VelmoraLogger : public Singleton<VelmoraLogger> {
public:
    /// A line that cannot be written is lost without complaint.
    static void log(const QString& message, LogLevel level = LogLevel::INFO);

    /// Drops every later message.
    void shutdown();
    void clearFiles();
    QDir logArchiveDirectory() const;

    const QString logFile;

private:
    friend Singleton;
    VelmoraLogger();

    LoggerTarget _target;
    Logger _logger;
    bool _blocked = false;
};

} // namespace velmora
