#include "notation/render/engravers/marks/DynamicEngraver.h"

namespace velmora::notation {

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
    record(SymbolKind::DYNAMIC, dynamic.measureSlice, staff, _systemView.addChild(glyph));
}

double DynamicEngraver::getXPos(const DynamicModel& dynamic, const Glyph& glyph) const
{
    const double x = stateOf(*dynamic.measureSlice).getXForDivision(dynamic.divisionIndex) + glyph.width() / 2;
    return std::ceil(givenOr(dynamic.position.defaultX, x) + givenOr(dynamic.position.relativeX, 0));
}

double DynamicEngraver::getYPos(const DynamicModel& dynamic, const StaffModel& staff) const
{
    const double y = dynamic.placement == PlacementType::BELOW ? bottomLineY(staff) : topLineY(staff);
    return givenOr(topLineY(staff) + dynamic.position.defaultY, y) + givenOr(dynamic.position.relativeY, 0);
}

} // namespace velmora::notation
