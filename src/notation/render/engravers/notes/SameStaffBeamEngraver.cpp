/*
 * Lays one sloped line over a group of stems and hangs its beams and stems on it. Each stem's
 * natural metrics are first brought into system coordinates, because the chords lie in different
 * slices. The slope comes from the outer notes, and the origin is then pushed out until the line
 * clears the stem tips. Beams and stems both read their heights from that line, so slope and
 * origin must be settled, in that order, before either is drawn.
 */
#include "notation/render/engravers/notes/SameStaffBeamEngraver.h"

#include "notation/model/EngravoError.h"

#include <algorithm>

namespace velmora::notation {

namespace {

/// In beam thicknesses.
constexpr double BEAM_SPACING = 0.65;
// From the outer edge of one level to the outer edge of the next, in beam thicknesses.
constexpr double LEVEL_DISTANCE = 1 + BEAM_SPACING;
/// In staff spaces.
constexpr double HOOK_LENGTH = 1;

} // namespace

// `_stems` is only appended to, so an object serves a single group.
void SameStaffBeamEngraver::render(const BeamGroupModel& group, const std::vector<ChordModel*>& chords)
{
    _stems.reserve(chords.size());
    for (const ChordModel* chord : chords)
        _stems.push_back({chord, stateOf(*chord).proximityCursor().closestToFlags(),
                          _stemHelper.getNaturalStemMetrics(*chord).translated(sliceOrigin(*chord))});
    _slope = getSlope();
    _origin = getBeamOrigin(group.numBeamLevels());
    for (const BeamModel* beam : group.beams)
        drawBeam(*beam);
    drawStems();
}

double SameStaffBeamEngraver::getSlope() const
{
    const double fall = _stems.front().closestToFlags->line() - _stems.back().closestToFlags->line();
    const double run = _stems.back().natural.x - _stems.front().natural.x;
    // A single stem has no run, and would otherwise lead to a division by zero.
    if (fall == 0 || run == 0 || areMajorityOfNotesOnSameLine())
        return 0;
    const double spaces = std::abs(fall) <= 0.5 || requiresMidStaffBeam() ? 0.5 : 1;
    return std::copysign(spaces, fall) * _space / run;
}

bool SameStaffBeamEngraver::areMajorityOfNotesOnSameLine() const
{
    const auto lineOf = [](const Stem& stem) { return stem.closestToFlags->line(); };
    return std::ranges::any_of(_stems, [&](const Stem& stem) {
        const auto count = std::ranges::count(_stems, lineOf(stem), lineOf);
        return count > 1 && 2 * count >= std::ssize(_stems);
    });
}

bool SameStaffBeamEngraver::requiresMidStaffBeam() const
{
    return std::ranges::all_of(
        _stems, [](const Stem& stem) { return StemEngraverHelper::shouldStemExtendToMidStaff(*stem.closestToFlags); });
}

QPointF SameStaffBeamEngraver::getBeamOrigin(int levels) const
{
    const StemMetrics& first = _stems.front().natural;
    const double outward = first.up ? -1 : 1;
    double reach = 0;
    // Finds how far the farthest natural tip lies outside a sloped line through the first tip.
    // With stems up, no slope and tips at 50 and 42, the reach is 8. The first stem contributes 0,
    // so the reach is not negative.
    for (const Stem& stem : _stems)
        reach =
            std::max(reach, outward * (stem.natural.flagTipY - first.flagTipY - (stem.natural.x - first.x) * _slope));

    // One or two levels move the outer edge a thickness towards the notes. Three levels move it
    // 0.65 of a thickness outwards, to make room for the inner beams.
    const double forLevels = (std::max(levels - 2, 0) * LEVEL_DISTANCE - 1) * _appearance.beamLineThickness;
    return {first.x, first.flagTipY + outward * (reach + forLevels)};
}

void SameStaffBeamEngraver::drawBeam(const BeamModel& beam)
{
    const bool isHook = beam.type != BeamType::CROSS_NOTE;
    if (!isHook && beam.chords.size() < 2)
        throw EngravoRenderError("All beams except hooks must have at least two chords.");

    const auto isSpanned = [&](const Stem& stem) {
        return std::ranges::find(beam.chords, stem.chord) != beam.chords.end();
    };
    const auto first = std::ranges::find_if(_stems, isSpanned);
    if (first == _stems.end())
        return;
    const Stem& last = isHook ? *first : *std::find_if(_stems.rbegin(), _stems.rend(), isSpanned);
    const double left = first->natural.x - (beam.type == BeamType::BACKWARD_HOOK ? HOOK_LENGTH * _space : 0);
    const double right = last.natural.x + (beam.type == BeamType::FORWARD_HOOK ? HOOK_LENGTH * _space : 0);
    // Only one chord of this beam has a stem, so the beam would have no width.
    if (left == right)
        return;

    const double thickness = _appearance.beamLineThickness;
    const double inward = beam.index * thickness * LEVEL_DISTANCE;
    // Inner levels step towards the notes. With a thickness of 10, the beam of index 1 covers 16.5
    // to 26.5 below the line for stems up, and the same distances above it for stems down.
    const double top = first->natural.up ? inward : -inward - thickness;
    withFill(_systemView)
        .drawPolygon(QPolygonF({{left, beamY(left) + top},
                                {right, beamY(right) + top},
                                {right, beamY(right) + top + thickness},
                                {left, beamY(left) + top + thickness}}));
    recordFigure(SymbolKind::BEAM, first->chord->chordSlice->measureSlice, first->chord->staff, _systemView);
}

void SameStaffBeamEngraver::drawStems()
{
    for (const Stem& stem : _stems) {
        StemMetrics metrics = stem.natural;
        metrics.flagTipY = beamY(metrics.x);
        _stemHelper.drawStem(_systemView, *stem.chord, metrics);
        // Stems are drawn in the system view, but their metrics are kept in the coordinates of the
        // chord's slice.
        stateOf(*stem.chord).metrics.setStem(metrics.translated(-sliceOrigin(*stem.chord)));
    }
}

} // namespace velmora::notation
