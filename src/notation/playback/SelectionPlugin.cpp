/*
 * Turns a drag on rendered systems, or a pair of measure positions, into a selection and announces
 * it. Drag ends are snapped to attacks and then go through setDivisionSelection, where each end is
 * checked, placed on its system and timed by the tempo plug-in.
 */
#include "notation/playback/SelectionPlugin.h"

#include <ranges>

namespace velmora::notation {

namespace {

bool liesOnItsSystem(const SystemViewPoint& point)
{
    return point.system && point.x >= 0 && point.x <= point.system->width();
}

} // namespace

void SelectionPlugin::setPixelBasedSelection(SystemViewPoint start, SystemViewPoint end)
{
    // The system checks come first, as selectionNeedsReset follows the system pointers.
    if (!liesOnItsSystem(start) || !liesOnItsSystem(end) || selectionNeedsReset(start, end))
        return announce();
    // Snapping can throw before setDivisionSelection has cleared the old range.
    _selection.reset();
    setDivisionSelection(getSnappedStartSelectionPoint(start), getSnappedEndSelectionPoint(end));
}

void SelectionPlugin::setDivisionSelection(MeasureModelPoint start, MeasureModelPoint end)
{
    _selection.reset();
    _selection = {getSelectionPoint(start, false), getSelectionPoint(end, true)};
    announce();
}

void SelectionPlugin::resetSelection()
{
    // Emptied before the announcement, so listeners find no selection; a second reset sends
    // nothing.
    if (std::exchange(_selection, std::nullopt))
        announce();
}

void SelectionPlugin::prepareForPlay()
{
    if (_selection)
        announce();
}

void SelectionPlugin::announce()
{
    dispatch(SelectionEvent::SELECTION_CHANGE, {.selection = _selection});
}

bool SelectionPlugin::selectionNeedsReset(const SystemViewPoint& start, const SystemViewPoint& end) const
{
    const ChordSliceModel& first = *start.system->model().measureSlices.front()->chordSlices.front();
    // With the first slice at x 80, a drag from 10 to 60 is ignored, while one from 10 to 90
    // selects.
    return start.system == end.system && std::max(start.x, end.x) < pluginHelper().getChordSliceX(first);
}

MeasureModelPoint SelectionPlugin::getSnappedStartSelectionPoint(const SystemViewPoint& point) const
{
    const auto [measureId, division] = pluginHelper().getMeasureModelPointFromSystemViewPoint(point);
    // Goes backwards to find the latest attack at or before the point: with attacks at 0, 4 and 8,
    // division 6 snaps to 4.
    for (const ChordSliceModel* slice : pluginHelper().getMeasureById(measureId).chordSlices | std::views::reverse)
        if (slice->startDivisionIndex <= division && PluginHelper::isChordSliceAttackable(*slice))
            return {measureId, slice->startDivisionIndex};
    return {measureId, 0};
}

MeasureModelPoint SelectionPlugin::getSnappedEndSelectionPoint(const SystemViewPoint& point) const
{
    const auto [measureId, division] = pluginHelper().getMeasureModelPointFromSystemViewPoint(point);
    const MeasureSliceModel& measure = pluginHelper().getMeasureById(measureId);
    // Ends just before the next attack: with attacks at 0, 4 and 8, division 6 gives 7, so the
    // attack at 4 is held in full. After the last attack the end of the measure serves.
    for (const ChordSliceModel* slice : measure.chordSlices)
        if (slice->startDivisionIndex > division && PluginHelper::isChordSliceAttackable(*slice))
            return {measureId, slice->startDivisionIndex - 1};
    return {measureId, measure.endDivisionIndex()};
}

SelectionPoint SelectionPlugin::getSelectionPoint(MeasureModelPoint point, bool isEnd) const
{
    // Refuses a position that no chord slice holds.
    pluginHelper().getContainingChordSlice(point);
    return {.systemViewPoint = pluginHelper().getSystemViewPoint(point),
            .measureModelPoint = point,
            .unadjustedMillis = _tempoPlugin.getUnadjustedTimeFromDivision(point, isEnd)};
}

} // namespace velmora::notation
