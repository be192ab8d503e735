#pragma once

#include "notation/render/EngravoLocator.h"
#include "notation/render/glyphs/IGlyphLib.h"

namespace velmora::notation {

/// What every pass has at hand. An engraver lives for one call of its `render`.
class EngraverBase {
protected:
    EngraverBase(ScoreModel& score, SystemState& systemState, EngravoLocator& locator, IGlyphLib& glyphLib)
        : _score(score), _systemState(systemState), _locator(locator), _glyphLib(glyphLib)
    {}

    double lineY(const StaffModel& staff, double line) const { return _systemState.getLineY(staff, line); }
    double topLineY(const StaffModel& staff) const { return lineY(staff, staff.numLines); }
    double bottomLineY(const StaffModel& staff) const { return lineY(staff, 1); }

    ChordState& stateOf(const ChordModel& chord) const { return _locator.getStateByChord(chord); }
    MeasureSliceState& stateOf(const MeasureSliceModel& measure) const
    {
        return _locator.getStateByMeasureSlice(measure);
    }
    /// Notes what a node shows for whoever checks the layout, if the locator keeps such notes. `measure` is null for
    /// the measure the symbol comes to stand in.
    void record(SymbolKind kind, const MeasureSliceModel* measure, const StaffModel* staff,
                const DisplayNode& node) const;
    /// The same for the figures of the node's drawing from the `first` on, as one symbol.
    void recordFigures(SymbolKind kind, const MeasureSliceModel* measure, const StaffModel* staff, DisplayNode& node,
                       std::size_t first) const;
    /// The figure last drawn into the node.
    void recordFigure(SymbolKind kind, const MeasureSliceModel* measure, const StaffModel* staff,
                      DisplayNode& node) const
    {
        recordFigures(kind, measure, staff, node, node.graphics().figures().size() - 1);
    }

    /// Null for no note and for one that was not drawn.
    const NoteView* viewOf(const NoteModel* note) const { return note ? _locator.findViewByNote(*note) : nullptr; }

    ScoreModel& _score;
    const ScoreAppearanceModel& _appearance = _score.appearance;
    const double _space = _appearance.staffLineSpace;
    SystemState& _systemState;
    EngravoLocator& _locator;
    IGlyphLib& _glyphLib;
};

/// In staff spaces: how far words, chord symbols, dynamics and lyrics keep off the staves, and off the mark of their
/// kind before them.
constexpr double TEXT_STAFF_CLEARANCE = 0.5;
constexpr double TEXT_GAP = 0.5;

/// Marks of one kind that a pass sets along the staves of a system, from left to right. Each keeps clear of the one
/// before it on its line, that is of the last mark of its staff whose height it shares.
class MarksInLine {
public:
    explicit MarksInLine(double gap) : _gap(gap) {}

    /// How far right a mark whose ink is `box` must move, `limit` at most. It then counts as the last of its line.
    double keepClear(const StaffModel& staff, const QRectF& box, double limit);

private:
    struct Last {
        const StaffModel* staff;
        QRectF box;
    };

    double _gap;
    std::vector<Last> _lines;
};

/// A pass over a whole system, in the coordinates of its view.
class SystemEngraverBase : public EngraverBase {
public:
    SystemEngraverBase(SystemModel& system, SystemState& systemState, SystemView& systemView, EngravoLocator& locator,
                       IGlyphLib& glyphLib)
        : EngraverBase(*system.score, systemState, locator, glyphLib), _system(system), _systemView(systemView)
    {}

protected:
    bool isInSystem(const ChordModel& chord) const { return chord.chordSlice->measureSlice->system == &_system; }
    /// Where the view of the chord's slice stands; the chord must be in this system.
    QPointF sliceOrigin(const ChordModel& chord) const
    {
        return _locator.findViewByChordSlice(*chord.chordSlice)->position();
    }
    /// Where the music begins, after the opening clefs and signatures.
    double contentLeft() const { return stateOf(*_system.measureSlices.front()).getLeft(true); }
    double staffLinesEnd() const;
    /// The next staff on that side, or null at the edge of the system.
    const StaffModel* staffBeside(const StaffModel& staff, bool above) const;
    /// How far down to move a mark of a staff whose ink is `box`, in the system's coordinates, so that it stands on the
    /// side of that staff where its middle is, clear of it and of the next staff on that side by `gap`. Where the gap
    /// between the two cannot hold the mark, it keeps clear of its own staff.
    double shiftClearOfStaves(const QRectF& box, const StaffModel& staff, double gap) const;
    bool isClearOfStaves(const QRectF& box, double gap) const;
    /// Boxes, in the system's coordinates, around what the chord slices, beams and tuplets of the measure draw.
    std::vector<QRectF> inkOf(const MeasureSliceModel& measure) const;
    /// The same for every measure of the system that reaches into `left` to `right`.
    std::vector<QRectF> inkBetween(double left, double right) const;
    /// How far to move a mark whose ink is `box` up (negative) or down so that it keeps `gap` from the ink it touches.
    static double shiftAwayFromInk(const QRectF& box, const std::vector<QRectF>& ink, bool up, double gap);
    /// The y nearest `wanted` where a mark `height` tall, centred on it from `left` to `right`, keeps `gap` from what
    /// the notes of a staff and of the next one below reach into the gap between them. Where they leave no such room,
    /// the middle of what room there is, or `wanted` where they leave none.
    double clearBetweenStaves(const StaffModel& upper, const StaffModel& lower, QRectF box, double wanted,
                              const std::vector<QRectF>& ink, double gap) const;
    /// Moves a mark that touches the ink up or down, the way it stands from its staff, or else right.
    void keepClearOfInk(DisplayNode& mark, const std::vector<QRectF>& ink, bool above, double measureRight,
                        double gap) const;
    /// Moves a text mark of the staff off the staves, further out where it would touch what its measure draws there,
    /// and then right of the mark before it that it would touch, as far as its middle stays in its measure.
    void standClear(DisplayNode& mark, const StaffModel& staff, const MeasureSliceModel& measure,
                    MarksInLine& line) const;

    SystemModel& _system;
    SystemView& _systemView;
};

/// A pass over one chord slice, in the coordinates of its view.
class ChordSliceEngraverBase : public EngraverBase {
public:
    ChordSliceEngraverBase(ChordSliceModel& slice, ChordSliceState& sliceState, ChordSliceView& sliceView,
                           EngravoLocator& locator, IGlyphLib& glyphLib)
        : EngraverBase(slice.score(), locator.getStateBySystem(*slice.measureSlice->system), locator, glyphLib),
          _slice(slice), _sliceState(sliceState), _sliceView(sliceView)
    {}

protected:
    /// Adds something to the slice that later marks of the chord must keep clear of.
    void addToChord(const ChordModel& chord, const std::shared_ptr<DisplayNode>& node) const;

    ChordSliceModel& _slice;
    ChordSliceState& _sliceState;
    ChordSliceView& _sliceView;
};

inline bool hasStemUp(const ChordModel& chord)
{
    return chord.stemDirection == DirectionType::UP;
}

inline bool isHalfOrWhole(const NoteModel& note)
{
    return note.type == NoteType::HALF || note.type == NoteType::WHOLE;
}

/// A value of the score where it gives one.
inline double givenOr(double value, double fallback)
{
    return std::isnan(value) ? fallback : value;
}

/// The voices that sound on the chord's staff as it starts.
std::size_t countVoicesAt(const ChordModel& chord);

/// Where several voices sound at once on a staff, they take turns above and below in the order of their numbers, so
/// that voices 1 and 5 of a piano part keep apart on one staff as voices 1 and 2 do. The chord's voice is a lower one
/// when an odd number of those voices comes before it.
bool isLowerVoiceAt(const ChordModel& chord);

/// Around the figures of the node's drawing from the `first` on, in the node's coordinates.
QRectF boundsOfFigures(DisplayNode& node, std::size_t first);

/// Puts the left edge of a symbol, whose origin is its middle, at `left`.
void placeFromLeft(DisplayNode& symbol, double left, double y);

/// The drawing of a node, set for lines alone or for fills alone.
Graphics& withPen(DisplayNode& node, const Pen& pen);
Graphics& withFill(DisplayNode& node, const QColor& color = Qt::black);

inline Pen buttPen(double thickness, const QColor& color = Qt::black)
{
    return {.width = thickness, .color = color, .cap = Qt::FlatCap};
}

} // namespace velmora::notation
