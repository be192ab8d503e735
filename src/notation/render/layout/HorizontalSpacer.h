#pragma once

#include <span>
#include <string>

namespace velmora::notation {

/// The room from one anchor to the next inside a measure.
struct Span {
    /// Divisions; a span of none does not stretch.
    int duration = 0;
    double minWidth = 0;
    double elasticity = 0;
    double calculatedWidth = 0;

    std::string toString() const;
};

namespace HorizontalSpacer {

/// Shares `desiredWidth` by the square roots of the durations. No span gets less than its minimum, even if the sum
/// then runs over.
void space(std::span<Span> spans, double desiredWidth, int divisionsPerQuarter);
/// The same, by the elasticities that the spans already have.
void share(std::span<Span> spans, double desiredWidth);

} // namespace HorizontalSpacer

} // namespace velmora::notation
