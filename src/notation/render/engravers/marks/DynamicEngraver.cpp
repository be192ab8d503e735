#include "notation/render/engravers/marks/DynamicEngraver.h"

namespace velmora::notation {

namespace {

/// In pixels, from the staff's outer line to the mark's baseline.
constexpr double DYNAMIC_OFFSET = 25;

} // namespace

void DynamicEngraver::render()
{
    for (const MeasureSliceModel* measure : _system.measureSlices)
        for (const BoundlessDirection& direction : measure->boundlessDirections)
            if (const auto* dynamic = std::get_if<DynamicModel>(&direction))
                drawDynamic(*dynamic);
}

void DynamicEngraver::drawDynamic(const DynamicModel& dynamic)
{
    const std::string name = std::string(textOf(dynamic.type)) + "Glyph";
    const StaffModel* staff = _score.getStaffByIndex(dynamic.staffIndex);
    if (!staff || !_glyphLib.hasGlyph(name))
        return;
    const auto glyph = _glyphLib.getGlyph(name);
    glyph->setPosition({getXPos(dynamic, *glyph), getYPos(dynamic, *staff)});
    standClear(*glyph, *staff, *dynamic.measureSlice, _placed);
    record(SymbolKind::DYNAMIC, dynamic.measureSlice, staff, _systemView.addChild(glyph));
}

double DynamicEngraver::getXPos(const DynamicModel& dynamic, const Glyph& glyph) const
{
    // A default-x counts from the left barline of the measure as the exporting program laid it out, which is not how
    // it is laid out here; the mark's division keeps it under the note it belongs to.
    const MeasureSliceState& measure = stateOf(*dynamic.measureSlice);
    const double half = glyph.width() / 2;
    // An offset may reach past the measure's end, where the next measure's own marks stand.
    const double x = std::min(measure.getXForDivision(dynamic.divisionIndex) + half, measure.getRight() - half);
    return std::ceil(x + givenOr(dynamic.position.relativeX, 0));
}

double DynamicEngraver::getYPos(const DynamicModel& dynamic, const StaffModel& staff) const
{
    const PositionModel& given = dynamic.position;
    const bool below = dynamic.placement == PlacementType::BELOW;
    // The reader gives every dynamic a position record, so an empty one stands for none.
    if (std::isnan(given.defaultY) && std::isnan(given.relativeY))
        return below ? bottomLineY(staff) + DYNAMIC_OFFSET : topLineY(staff) - DYNAMIC_OFFSET;
    const double y = below ? bottomLineY(staff) : topLineY(staff);
    return givenOr(topLineY(staff) + given.defaultY, y) + givenOr(given.relativeY, 0);
}

} // namespace velmora::notation
