#pragma once

#include "platform/io/Log.h"

namespace velmora {

namespace LoggerType {
inline constexpr QLatin1String VELMORA_LOG("velmoraLog");
}

/// Logs under one category, and echoes each message to the trace.
class Logger {
public:
    explicit Logger(QString category = LoggerType::VELMORA_LOG) : _category(std::move(category)) {}

    static void addTarget(LogTarget& target) { Log::addTarget(target); }
    static void removeTarget(LogTarget& target) { Log::removeTarget(target); }

    void log(const QString& message, LogLevel level = LogLevel::INFO) const
    {
        Log::write(_category, level, message);
        trace(message);
    }

private:
    QString _category;
};

} // namespace velmora
