#pragma once

#include "notation/model/MeasureSliceModel.h"
#include "platform/display/DisplayNode.h"

namespace velmora::notation {

class EngravoLocator;

/// Where a measure lies in its system view. Its "meta" is what stands at its ends: clefs, signatures and barlines.
class MeasureSliceState {
public:
    MeasureSliceState(const MeasureSliceModel& measure, EngravoLocator& locator) : _measure(measure), _locator(locator)
    {}

    /// Both NaN until the system is laid out.
    double x = NaN;
    double width = NaN;
    /// The room that the signs at either end take; the closing barline is not counted.
    double leftMetaXCursor = 0;
    double rightMetaXCursor = 0;
    bool endBarlinesDrawn = false;
    /// Boxes, in the system's coordinates, of what is drawn for the measure's notes into the system view rather than
    /// their slices' views, as tuplet numbers and brackets, which text marks keep clear of.
    std::vector<QRectF> marks;
    /// Boxes, in the system's coordinates, of the words drawn for the measure, which hairpins end before.
    std::vector<QRectF> words;

    double getLeft(bool afterMeta = false) const { return afterMeta ? x + leftMetaXCursor : x; }
    double getRight(bool beforeMeta = false) const { return beforeMeta ? x + width - rightMetaXCursor : x + width; }

    /// Null while the node does not exist, unless there is a `parent` to make it in.
    DisplayNode* getLeftMeta(DisplayNode* parent = nullptr) { return metaNode(_leftMeta, parent); }
    DisplayNode* getRightMeta(DisplayNode* parent = nullptr) { return metaNode(_rightMeta, parent); }

    /// Interpolates between the anchors of the chord slices. Throws `EngravoRenderError` when there are none.
    double getXForDivision(int division) const;
    /// An x on a slice's anchor still belongs to the slice before.
    int getDivisionForX(double systemX) const;

private:
    static DisplayNode* metaNode(std::shared_ptr<DisplayNode>& node, DisplayNode* parent);
    double anchorOf(const ChordSliceModel& slice) const;

    const MeasureSliceModel& _measure;
    EngravoLocator& _locator;
    std::shared_ptr<DisplayNode> _leftMeta;
    std::shared_ptr<DisplayNode> _rightMeta;
};

} // namespace velmora::notation
