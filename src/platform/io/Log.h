#pragma once

#include "platform/core/Enum.h"

#include <QString>

namespace velmora {

enum class LogLevel { DEBUG = 2, INFO = 4, WARN = 6, ERROR = 8 };

constexpr auto enumTexts(LogLevel)
{
    using enum LogLevel;
    return enumTable<LogLevel>({{DEBUG, "DEBUG"}, {INFO, "INFO"}, {WARN, "WARN"}, {ERROR, "ERROR"}});
}

/// Takes the messages of one category, each as a line of date, time, level and message. Unregisters when destroyed.
class LogTarget {
public:
    explicit LogTarget(QString category) : _category(std::move(category)) {}
    LogTarget(const LogTarget&) = delete;
    LogTarget& operator=(const LogTarget&) = delete;
    virtual ~LogTarget();

    void log(const QString& category, LogLevel level, const QString& message);

private:
    virtual void writeLine(const QString& line) = 0;

    QString _category;
};

/// The targets of the whole process. UI thread only.
namespace Log {

void addTarget(LogTarget& target);
void removeTarget(LogTarget& target);
void write(const QString& category, LogLevel level, const QString& message);

} // namespace Log

/// Writes to the developer's console, where `QT_LOGGING_RULES=velmora.trace.debug=true` asks for it.
void trace(const QString& message);

} // namespace velmora
