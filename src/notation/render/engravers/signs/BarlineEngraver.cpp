/*
 * Draws one barline through one part from left to right and returns the width it took. An `end`
 * position is carried through the steps: backward repeat dots, then the bars, then forward repeat
 * dots. Gaps are multiples of `_unit`, which is two light line thicknesses. The width depends on
 * the barline and the line settings but not on the part, so parts drawn at the same x stay
 * aligned.
 */
#include "notation/render/engravers/signs/BarlineEngraver.h"

namespace velmora::notation {

namespace {

// Used as it is, not scaled by the staff space as the dash lengths are.
constexpr double DOT_RADIUS = 1.5;
/// In staff spaces.
constexpr double DASH_LENGTH = 0.8;
constexpr double DOT_LENGTH = 0.4;
/// Far more than any page holds; only absurd distances reach it.
constexpr int MAX_DASHES = 1000;

} // namespace

double BarlineEngraver::render(DisplayNode& target, double x, const PartModel& part, const BarlineModel& barline) const
{
    // Remembers where this barline's figures begin, so that dots and bars are recorded together as
    // one symbol.
    const std::size_t firstFigure = target.graphics().figures().size();
    double end = x;
    if (barline.repeatDirection == RepeatDirectionType::BACKWARD) {
        drawRepeatDots(target, end, part);
        end += 2 * _unit;
    }
    end = drawStyle(target, end, part, barline.type.value_or(BarlineType::REGULAR));
    if (barline.repeatDirection == RepeatDirectionType::FORWARD) {
        end += 2 * _unit;
        drawRepeatDots(target, end, part);
    }
    // A barline of type NONE without repeat dots adds no figures and so gets no symbol.
    if (target.graphics().figures().size() > firstFigure)
        recordFigures(SymbolKind::BARLINE, nullptr, part.staves.empty() ? nullptr : part.staves.front(), target,
                      firstFigure);
    return end - x;
}

double BarlineEngraver::drawStyle(DisplayNode& target, double x, const PartModel& part, BarlineType type) const
{
    const PartMetrics span = _systemState.getPartMetrics(part);
    const double light = _appearance.lightBarlineLineThickness;
    const double heavy = _appearance.heavyBarlineLineThickness;
    // Draws at the current x and then moves it by `advance`, which includes the bar's own
    // thickness.
    const auto bar = [&](double thickness, double advance) {
        withFill(target).drawRect({x, span.top, thickness, span.bottom - span.top});
        x += advance;
    };

    switch (type) {
    case BarlineType::REGULAR:
        // No advance: a plain barline takes no room, and callers add their spacing to a width of
        // 0.
        bar(light, 0);
        break;
    case BarlineType::DASHED:
    case BarlineType::DOTTED:
        drawDashes(target, x, span, (type == BarlineType::DASHED ? DASH_LENGTH : DOT_LENGTH) * _space);
        x += _unit;
        break;
    case BarlineType::HEAVY:
        bar(heavy, heavy);
        break;
    case BarlineType::LIGHT_LIGHT:
        bar(light, 2 * _unit);
        bar(light, _unit);
        break;
    case BarlineType::LIGHT_HEAVY:
        bar(light, 2 * _unit);
        bar(heavy, heavy);
        break;
    case BarlineType::HEAVY_LIGHT:
        bar(heavy, heavy + _unit);
        bar(light, _unit);
        break;
    case BarlineType::HEAVY_HEAVY:
        bar(heavy, heavy + _unit);
        bar(heavy, heavy + _unit);
        break;
    case BarlineType::TICK:
        // Reaches half a space to either side of the span's top edge.
        withFill(target).drawRect({x, span.top - _space / 2, light, _space});
        break;
    case BarlineType::SHORT:
        // From the line above the middle of each staff to the line below it.
        for (const StaffModel* staff : part.staves) {
            const double top = lineY(*staff, staff->middleLine() + 1);
            withFill(target).drawRect({x, top, light, lineY(*staff, staff->middleLine() - 1) - top});
        }
        break;
    case BarlineType::NONE:
        break;
    }
    return x;
}

void BarlineEngraver::drawDashes(DisplayNode& target, double x, PartMetrics span, double dashLength) const
{
    // With a length of 0 the loop would not move on. The negated test also turns away NaN.
    if (!(dashLength > 0))
        return;
    Graphics& graphics = withPen(target, {.width = _appearance.dashesLineThickness});
    double y = span.top;
    // Dashes and gaps are equally long, and the last dash is cut at the bottom. A span from 0 to
    // 36 with dashes of 8 gets 0 to 8, 16 to 24 and 32 to 36.
    for (int dash = 0; dash < MAX_DASHES && y < span.bottom; ++dash, y += 2 * dashLength)
        graphics.drawLine({x, y}, {x, std::min(y + dashLength, span.bottom)});
}

void BarlineEngraver::drawRepeatDots(DisplayNode& target, double x, const PartModel& part) const
{
    Graphics& graphics = withFill(target);
    for (const StaffModel* staff : part.staves) {
        // The dots must fall in spaces, not on lines. Around a middle line of 3 they stand at 2.5
        // and 3.5; around a middle of 2.5 a full line is needed, giving 1.5 and 3.5.
        const double reach = staff->numLines % 2 == 0 ? 1 : 0.5;
        for (const double line : {staff->middleLine() - reach, staff->middleLine() + reach})
            graphics.drawCircle({std::floor(x), lineY(*staff, line)}, DOT_RADIUS);
    }
}

} // namespace velmora::notation
