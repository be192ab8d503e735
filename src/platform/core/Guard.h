#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

std::string messageOf(const std::exception_ptr& error);

/// Receives what the guard catches for as long as it lives. The newest reporter alone is told; with none, errors go
/// to the standard error stream. UI thread only.
class ErrorReporter {
public:
    using Handler = std::function<void(std::string_view activity, const std::string& message)>;

    explicit ErrorReporter(Handler handler);
    ~ErrorReporter();
    ErrorReporter(const ErrorReporter&) = delete;
    ErrorReporter& operator=(const ErrorReporter&) = delete;

    static void report(std::string_view activity, const std::exception_ptr& error) noexcept;

private:
    Handler _handler;
};

/// The boundary at which errors stop: runs `work`, reports whatever it throws, and tells whether it ran to its end.
bool guarded(std::string_view activity, auto&& work) noexcept
{
    try {
        work();
        return true;
    } catch (...) {
        ErrorReporter::report(activity, std::current_exception());
        return false;
    }
}

} // namespace velmora
