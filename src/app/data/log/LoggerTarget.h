#pragma once

#include "platform/core/Connection.h"
#include "platform/io/Log.h"

#include <QFile>

namespace velmora {

/// Writes the application's log lines to a file that is held open only while they keep coming.
class LoggerTarget final : public LogTarget {
public:
    /// With `clear`, every opening overwrites the file.
    explicit LoggerTarget(const QString& file, bool clear = false);

    bool openStream();
    void closeFileStream();

private:
    void writeLine(const QString& line) override;

    QFile _file;
    bool _clear;
    Connection _idleTimer;
};

} // namespace velmora
