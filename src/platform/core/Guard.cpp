/*
 * Turns a caught exception into text and hands it to the newest living reporter, or to the
 * standard error stream if there is none or its handler throws.
 */
#include "platform/core/Guard.h"

#include <iostream>
#include <vector>

namespace velmora {
namespace {

std::vector<ErrorReporter*>& reporters()
{
    static std::vector<ErrorReporter*> living;
    return living;
}

} // namespace

std::string messageOf(const std::exception_ptr& error)
{
    try {
        // An exception pointer can be inspected only by rethrowing it. Null, or a type not derived
        // from `std::exception`, ends at the fallback text.
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
    }
    return "Unknown error";
}

ErrorReporter::ErrorReporter(Handler handler) : _handler(std::move(handler))
{
    reporters().push_back(this);
}

ErrorReporter::~ErrorReporter()
{
    // Erases by address, so reporters may go in any order.
    std::erase(reporters(), this);
}

void ErrorReporter::report(std::string_view activity, const std::exception_ptr& error) noexcept
{
    const std::string message = messageOf(error);
    try {
        if (!reporters().empty())
            return reporters().back()->_handler(activity, message);
    } catch (...) {
        // A reporter that fails must not hide the error it was given.
    }
    std::cerr << "Error in " << activity << ": " << message << '\n';
}

} // namespace velmora
