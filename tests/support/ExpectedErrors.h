#pragma once

#include "platform/core/Guard.h"

#include <string>
#include <vector>

namespace velmora {

/// While it lives, errors caught by the guard are collected here instead of failing the test.
class ExpectedErrors {
public:
    const std::vector<std::string>& messages() const { return _messages; }

private:
    std::vector<std::string> _messages;
    ErrorReporter _reporter{[this](std::string_view, const std::string& message) { _messages.push_back(message); }};
};

} // namespace velmora
