/*
 * Converts between divisions of a measure and x positions in its system, using the anchors of the
 * chord slices as fixed points. The results follow the slices' current positions, so they are
 * useful only once the system is laid out.
 */
#include "notation/render/state/MeasureSliceState.h"

#include "notation/model/EngravoError.h"
#include "notation/render/EngravoLocator.h"

#include <algorithm>
#include <cmath>

namespace velmora::notation {

double MeasureSliceState::getXForDivision(int division) const
{
    const auto& slices = _measure.chordSlices;
    if (slices.empty())
        throw EngravoRenderError("Unable to determine division position.");

    const double wanted = std::max(division, 0);
    // Finds the first slice that starts after the wanted division, which needs the slices sorted
    // by start.
    const auto next = std::ranges::upper_bound(slices, wanted, {}, &ChordSliceModel::startDivisionIndex);
    const ChordSliceModel* previous = next == slices.begin() ? nullptr : *std::prev(next);
    const bool hasNext = next != slices.end();

    const double fromDivision = previous ? previous->startDivisionIndex : 0;
    const double fromX = previous ? anchorOf(*previous) : getLeft(true);
    const double toDivision = hasNext ? (*next)->startDivisionIndex : _measure.endDivisionIndex();
    const double toX = hasNext ? anchorOf(**next) : getRight();
    if (wanted == fromDivision)
        return fromX;
    // Avoids dividing by zero when both ends share a division.
    if (toDivision == fromDivision)
        return toX;
    // With anchors at 100 for division 0 and 180 for division 4, division 1 gives 100 + 1 * 80 / 4
    // = 120.
    return fromX + (wanted - fromDivision) * (toX - fromX) / (toDivision - fromDivision);
}

int MeasureSliceState::getDivisionForX(double systemX) const
{
    double farEnd = getRight();
    for (auto slice = _measure.chordSlices.rbegin(); slice != _measure.chordSlices.rend(); ++slice) {
        const double anchor = anchorOf(**slice);
        if (anchor < systemX) {
            const double fraction = std::clamp((systemX - anchor) / (farEnd - anchor), 0.0, 1.0);
            // Five divisions from 8, between anchors 100 and 180, give 8 + 4 * 0.5 = 10 at x 140.
            // The factor is one less than the count, so the result stays inside the slice.
            return (*slice)->startDivisionIndex + toInt(std::max((*slice)->numDivisions() - 1, 0) * fraction);
        }
        farEnd = anchor;
    }
    return _measure.startDivisionIndex();
}

DisplayNode* MeasureSliceState::metaNode(std::shared_ptr<DisplayNode>& node, DisplayNode* parent)
{
    if (!node && parent)
        node = parent->emplaceChild().shared_from_this();
    return node.get();
}

double MeasureSliceState::anchorOf(const ChordSliceModel& slice) const
{
    return _locator.getStateByChordSlice(slice).getXRelativeToSystem();
}

} // namespace velmora::notation
