#pragma once

#include "notation/model/ChordModel.h"
#include "notation/render/state/NoteCursors.h"
#include "platform/display/DisplayNode.h"

#include <QVarLengthArray>

#include <optional>
#include <span>
#include <vector>

namespace velmora::notation {

/// Orders notes by falling staff position; notes on one position keep their order.
void sortTopToBottom(std::span<NoteModel*> notes);

struct StemMetrics {
    bool up = false;
    double lineThickness = 0;
    /// The middle of the line.
    double x = 0;
    /// The free end, without a chord's `stemAddin`.
    double flagTipY = 0;
    double noteTipY = 0;

    QPointF flagTip() const { return {x, flagTipY}; }
    QPointF noteTip() const { return {x, noteTipY}; }
    double length() const { return std::abs(flagTipY - noteTipY); }
    QRectF getRect() const { return {x - lineThickness / 2, std::min(flagTipY, noteTipY), lineThickness, length()}; }
    void extendInFlagDirection(double distance) { flagTipY += up ? -distance : distance; }

    /// Moving by a chord slice view's position leads from its coordinates to the system's.
    StemMetrics translated(QPointF offset) const
    {
        return {up, lineThickness, x + offset.x(), flagTipY + offset.y(), noteTipY + offset.y()};
    }
};

/// In the coordinates of the chord slice's view.
struct ChordMetrics {
    /// Around heads, rests, dots, stem and marks; accidentals and flags are left out.
    std::optional<QRectF> bounds;
    std::optional<StemMetrics> stemMetrics;

    void augmentBoundsByRect(const QRectF& rect);
    /// `node` is a child of the chord slice's view.
    void augmentBoundsByView(const DisplayNode& node) { augmentBoundsByRect(node.boundsInParent()); }
    void setStem(const StemMetrics& stem);
};

class ChordState {
public:
    explicit ChordState(const ChordModel& chord);

    ChordMetrics metrics;

    NoteDirectionCursor directionCursor() const { return NoteDirectionCursor(_sortedVisibleNonRestNotes); }
    /// Keeps the stem direction that the chord has at the first call.
    NoteProximityCursor proximityCursor();

private:
    const ChordModel& _chord;
    QVarLengthArray<NoteModel*, 4> _sortedVisibleNonRestNotes;
    std::optional<bool> _stemUp;
};

struct NoteState {
    /// Left to right.
    std::vector<std::shared_ptr<DisplayNode>> augmentationDots;
};

} // namespace velmora::notation
