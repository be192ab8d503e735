#include "notation/render/engravers/text/HarmonyEngraver.h"

namespace velmora::notation {

namespace {

constexpr double MAX_LABEL_WIDTH = 100;

} // namespace

void HarmonyEngraver::render()
{
    for (const MeasureSliceModel* measure : _system.measureSlices) {
        for (const HarmonyModel& harmony : measure->harmonies) {
            const auto label = _glyphLib.getTextFlowByModels(QString::fromStdString(harmony.label),
                                                             _appearance.harmonyFont, {}, MAX_LABEL_WIDTH);
            label->setPosition(QPointF(getXPos(harmony, *measure), getYPos(harmony)) - label->bounds().center());
            record(SymbolKind::HARMONY, measure, _score.getStaffByIndex(harmony.staffIndex),
                   _systemView.addChild(label));
        }
    }
}

double HarmonyEngraver::getXPos(const HarmonyModel& harmony, const MeasureSliceModel& measure) const
{
    const double x = stateOf(measure).getXForDivision(harmony.divisionIndex);
    return givenOr(harmony.position.defaultX, x + givenOr(harmony.position.relativeX, 0));
}

double HarmonyEngraver::getYPos(const HarmonyModel& harmony) const
{
    const StaffModel* staff = _score.getStaffByIndex(harmony.staffIndex);
    if (!staff)
        return 0;
    const auto [top, bottom] = _systemState.getStaffMetrics(*staff);
    const double edge = harmony.placement == AboveBelowType::ABOVE ? top : bottom;
    return givenOr(top + harmony.position.defaultY, edge + givenOr(harmony.position.relativeY, 0));
}

} // namespace velmora::notation
