#pragma once

#include <string_view>

namespace velmora::notation {

/// A music font, known by its name. Symbols are drawn through the glyph library.
class IEngraverFont {
public:
    virtual ~IEngraverFont() = default;
    virtual std::string_view name() const = 0;
};

class Maestro final : public IEngraverFont {
public:
    std::string_view name() const override { return "Maestro"; }
};

} // namespace velmora::notation
