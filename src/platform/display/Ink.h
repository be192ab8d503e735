#pragma once

#include <QBrush>
#include <QColor>

#include <cstdint>
#include <optional>

namespace velmora {

/// A colour from 0xRRGGBB and an alpha that is held between 0 and 1.
QColor colorOf(std::uint32_t rgb, double alpha = 1);

/// A colour that replaces those of a drawing, while its transparency stays.
using Tint = std::optional<QRgb>;

QColor tinted(const QColor& color, Tint tint);
QBrush tinted(const QBrush& brush, Tint tint);

} // namespace velmora
