/*
 * Divides a width among spans in proportion to their elasticity while holding tight ones at their
 * minimum. `space` derives the elasticities from durations and leaves the division to `share`,
 * which writes `calculatedWidth` into the caller's spans.
 */
#include "notation/render/layout/HorizontalSpacer.h"

#include "platform/core/Number.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::notation {

namespace {

constexpr double PARABOLA_MULTIPLIER = 0.3;

/// The width for each unit of elasticity below which a span stays at its minimum.
double demand(const Span* span)
{
    const double ratio = span->minWidth / span->elasticity;
    return span->elasticity == 0 || std::isnan(ratio) ? Infinity : ratio;
}

} // namespace

std::string Span::toString() const
{
    return "[Span duration=" + numberText(duration) + ", minWidth=" + numberText(minWidth) +
           ", elasticity=" + numberText(elasticity) + ", calculatedWidth=" + numberText(calculatedWidth) + "]";
}

void HorizontalSpacer::space(std::span<Span> spans, double desiredWidth, int divisionsPerQuarter)
{
    for (Span& span : spans) {
        const bool stretches = span.duration > 0 && divisionsPerQuarter > 0;
        // At 4 divisions per quarter, a quarter gets 0.3 * sqrt(0.25) = 0.15 and a whole note 0.3:
        // four times the length, twice the room.
        span.elasticity = stretches ? PARABOLA_MULTIPLIER * std::sqrt(span.duration * 0.25 / divisionsPerQuarter) : 0;
    }
    share(spans, desiredWidth);
}

void HorizontalSpacer::share(std::span<Span> spans, double desiredWidth)
{
    double totalElasticity = 0;
    std::vector<Span*> byDemand;
    byDemand.reserve(spans.size());
    for (Span& span : spans) {
        totalElasticity += span.elasticity;
        byDemand.push_back(&span);
    }
    // The neediest go first, so that what they take beyond their share is gone before the others
    // divide the rest. For 100 with equal elasticities and minimums of 60 and 10, the first is
    // held at 60 and the second gets 40.
    std::ranges::stable_sort(byDemand, std::greater(), demand);

    for (Span* span : byDemand) {
        span->calculatedWidth = span->elasticity / totalElasticity * desiredWidth;
        if (span->elasticity > 0 && span->calculatedWidth >= span->minWidth)
            continue;
        span->calculatedWidth = span->minWidth;
        totalElasticity -= span->elasticity;
        desiredWidth -= span->minWidth;
    }
}

} // namespace velmora::notation
