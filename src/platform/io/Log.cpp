/*
 * Hands each message to the registered targets in the order they were added; a target writes it as
 * one line if the category is its own, and takes itself off the list when destroyed.
 */
#include "platform/io/Log.h"

#include "platform/io/Conversions.h"
#include "platform/io/OneLine.h"

#include <QLoggingCategory>

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

// Starts at info by default, so `trace` is silent until a rule turns debug on.
Q_LOGGING_CATEGORY(traceCategory, "velmora.trace", QtInfoMsg)

/// Never destroyed, because a target may itself be static.
std::vector<LogTarget*>& targets()
{
    static auto& registered = *new std::vector<LogTarget*>;
    return registered;
}

} // namespace

LogTarget::~LogTarget()
{
    Log::removeTarget(*this);
}

void LogTarget::log(const QString& category, LogLevel level, const QString& message)
{
    if (category == _category)
        writeLine(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz") + " [" + toQString(level) + "] " +
                  oneLine(message));
}

void Log::addTarget(LogTarget& target)
{
    if (std::ranges::find(targets(), &target) == targets().end())
        targets().push_back(&target);
}

void Log::removeTarget(LogTarget& target)
{
    std::erase(targets(), &target);
}

void Log::write(const QString& category, LogLevel level, const QString& message)
{
    // A target must not add or remove targets while it writes, as that would change the list this
    // loop is walking.
    for (LogTarget* target : targets())
        target->log(category, level, message);
}

void trace(const QString& message)
{
    qCDebug(traceCategory).noquote() << message;
}

} // namespace velmora
