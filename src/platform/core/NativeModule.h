#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

/// What crosses the bridge: nothing, a number, a text or a list of either.
using NativeValue = std::variant<std::monostate, double, std::string, std::vector<double>, std::vector<std::string>>;

/// A text is read as a number; nothing and lists are NaN.
double nativeNumber(const NativeValue& value);
/// Nothing is empty; the entries of a list are joined by commas.
std::string nativeText(const NativeValue& value);

struct NativeStatus {
    std::string code;
    std::string level;
};

/// A module that the application reaches only by named operations. Both functions are called on the UI thread.
class NativeModule {
public:
    /// Tells the bridge that a status is waiting. May be called from any thread until the module is destroyed.
    using Wake = std::function<void()>;
    using Factory = std::function<std::unique_ptr<NativeModule>(Wake)>;

    virtual ~NativeModule() = default;

    /// Throws for an operation that the module does not know.
    virtual NativeValue call(std::string_view operation, std::span<const NativeValue> arguments) = 0;

    /// Each status is delivered before the next is taken, so a module can still withdraw one that is waiting, and
    /// can answer questions about the one being delivered.
    virtual std::optional<NativeStatus> takeStatus() = 0;
};

} // namespace velmora
