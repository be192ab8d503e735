#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

/// A stretch of text in one size and on one baseline.
struct MarkupRun {
    QString text;
    std::optional<double> fontSize;
    /// Pixels upward.
    double baselineShift = 0;

    bool operator==(const MarkupRun&) const = default;
};

using MarkupLine = std::vector<MarkupRun>;

/// Understands `<br />`, `<span>` with `fontSize` and `baselineShift`, and XML's five entities. Everything else is
/// text, in which white space collapses.
std::vector<MarkupLine> readMarkup(const QString& markup);

/// The markup that shows `text` as it is, with one break for every run of line ends.
QString markupOfText(const QString& text);

} // namespace velmora
