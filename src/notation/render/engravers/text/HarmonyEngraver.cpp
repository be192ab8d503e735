#include "notation/render/engravers/text/HarmonyEngraver.h"

namespace velmora::notation {

namespace {

constexpr double MAX_LABEL_WIDTH = 100;
/// In pixels, from the staff's outer line to the middle of a label that gives no height of its own.
constexpr double HARMONY_OFFSET = 25;

} // namespace

void HarmonyEngraver::render()
{
    for (const MeasureSliceModel* measure : _system.measureSlices) {
        for (const HarmonyModel& harmony : measure->harmonies) {
            const auto label = _glyphLib.getTextFlowByModels(QString::fromStdString(harmony.label),
                                                             _appearance.harmonyFont, {}, MAX_LABEL_WIDTH);
            label->setPosition(QPointF(getXPos(harmony, *measure), getYPos(harmony)) - label->bounds().center());
            if (const StaffModel* staff = _score.getStaffByIndex(harmony.staffIndex))
                standClear(*label, *staff, *measure, _placed);
            record(SymbolKind::HARMONY, measure, _score.getStaffByIndex(harmony.staffIndex),
                   _systemView.addChild(label));
        }
    }
}

double HarmonyEngraver::getXPos(const HarmonyModel& harmony, const MeasureSliceModel& measure) const
{
    // A default-x counts from the left barline as the exporting program laid the measure out, which is not how it is
    // laid out here; the division keeps the symbol over the chord it names.
    return stateOf(measure).getXForDivision(harmony.divisionIndex) + givenOr(harmony.position.relativeX, 0);
}

double HarmonyEngraver::getYPos(const HarmonyModel& harmony) const
{
    const StaffModel* staff = _score.getStaffByIndex(harmony.staffIndex);
    if (!staff)
        return 0;
    const auto [top, bottom] = _systemState.getStaffMetrics(*staff);
    const bool above = harmony.placement != AboveBelowType::BELOW;
    const double placed = above ? top - HARMONY_OFFSET : bottom + HARMONY_OFFSET;
    return givenOr(top + harmony.position.defaultY, placed) + givenOr(harmony.position.relativeY, 0);
}

} // namespace velmora::notation
