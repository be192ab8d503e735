#pragma once

#include <stdexcept>
#include <string>

namespace velmora::notation {

struct EngravoError : std::runtime_error {
    explicit EngravoError(const std::string& message = {}, int id = 0) : runtime_error(message), id(id) {}

    int id;
};

/// MusicXML that cannot be turned into a score.
struct EngravoParseError : EngravoError {
    using EngravoError::EngravoError;
};

/// A score that cannot be laid out or drawn.
struct EngravoRenderError : EngravoError {
    using EngravoError::EngravoError;
};

} // namespace velmora::notation
