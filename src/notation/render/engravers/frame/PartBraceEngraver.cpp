/*
 * Draws the symbol of each part group, and then a brace for each part in the group that has
 * several staves. Each figure starts at `curX` and moves it on, so a group's own symbol stands to
 * the left of its parts' braces. `advanceOf` adds up the same steps without drawing. Both walks
 * must make the same choices, or its result no longer matches the distance that `render` moves.
 */
#include "notation/render/engravers/frame/PartBraceEngraver.h"

#include "notation/render/engravers/Curves.h"

namespace velmora::notation {

namespace {

constexpr double BRACE_ADVANCE = 12;
constexpr double BRACKET_ADVANCE = 8;

/// Each half of a brace is thickest a little nearer its tip than the beak.
constexpr double BRACE_HALF_THICKNESS = 1.7;
constexpr double BRACE_THICKEST_AT = 0.47;
constexpr double BRACE_SWELL_WIDTH = 0.22;

} // namespace

// A braced group that holds one part of two staves gives 12 + 12 = 24. A group with another kind
// of symbol adds nothing for itself, but its parts still count.
double PartBraceEngraver::advanceOf(const ScoreModel& score)
{
    double advance = 0;
    for (const PartGroupModel* group : score.partGroups) {
        if (group->symbol == GroupSymbolType::BRACE)
            advance += BRACE_ADVANCE;
        else if (group->symbol == GroupSymbolType::BRACKET)
            advance += BRACKET_ADVANCE;
        for (const PartModel* part : group->parts)
            if (part->staves.size() > 1)
                advance += BRACE_ADVANCE;
    }
    return advance;
}

void PartBraceEngraver::render()
{
    for (const PartGroupModel* group : _score.partGroups) {
        // `front` and `back` need a group with at least one part. The span covers whatever lies
        // between those two parts.
        const PartMetrics span{_systemState.getPartMetrics(*group->parts.front()).top,
                               _systemState.getPartMetrics(*group->parts.back()).bottom};
        if (group->symbol == GroupSymbolType::BRACE)
            drawBrace(span, group->symbolColor);
        else if (group->symbol == GroupSymbolType::BRACKET)
            drawBracket(span, group->symbolColor);

        // A part's own brace takes the default colour, not the group's.
        for (const PartModel* part : group->parts)
            if (part->staves.size() > 1)
                drawBrace(_systemState.getPartMetrics(*part), {});
    }
}

void PartBraceEngraver::drawBrace(PartMetrics span, ColorModel color)
{
    // `halves` counts in half heights of the span: 0 is the top, 1 the beak in the middle, 2 the
    // bottom. For a span from 100 to 180, `at(0, 1)` has y 140.
    const auto at = [&](double dx, double halves) {
        return QPointF(_systemState.curX + dx, span.top + halves * (span.bottom - span.top) / 2);
    };
    Graphics& graphics = withFill(_systemView, qtColor(color));
    InflatedBezier::render(graphics, {at(8, 0), at(-9.6, 0.2), at(16, 0.8), at(0, 1)},
                           Gaussian(BRACE_HALF_THICKNESS, BRACE_THICKEST_AT, BRACE_SWELL_WIDTH));
    // The lower half mirrors the upper one, 0.2 becoming 1.8 and 0.8 becoming 1.2, and goes on
    // from the beak. Its direction along the curve is therefore reversed, which is why the
    // thickest place is 1 - 0.47 = 0.53.
    InflatedBezier::render(graphics, {at(0, 1), at(16, 1.2), at(-9.6, 1.8), at(8, 2)},
                           Gaussian(BRACE_HALF_THICKNESS, 1 - BRACE_THICKEST_AT, BRACE_SWELL_WIDTH));
    _systemState.curX += BRACE_ADVANCE;
}

void PartBraceEngraver::drawBracket(PartMetrics span, ColorModel color)
{
    const double thickness = _appearance.bracketLineThickness;
    const double x = _systemState.curX;
    withFill(_systemView, qtColor(color)).drawRect({x + 9, span.top + 1, thickness, span.bottom - span.top - 2});

    // The hooks start 1 pixel inside the span, where the upright ends, and lean out to 3 pixels
    // beyond it.
    Graphics& hooks = withPen(_systemView, {.width = thickness, .color = qtColor(color)});
    hooks.drawLine({x + 10, span.top + 1}, {x + 17, span.top - 3});
    hooks.drawLine({x + 10, span.bottom - 1}, {x + 17, span.bottom + 3});
    _systemState.curX += BRACKET_ADVANCE;
}

} // namespace velmora::notation
