/*
 * Draws the number of each tuplet and, where the beam does not show its extent, a bracket. Three
 * steps fill one `TupletAttributes` in a fixed order: the side and the need for a bracket, then
 * the line, then the number, whose width sets the gap in the bracket. Stems, chord bounds and
 * fingering views are read as other engravers left them, so this has to run after the marks of the
 * chords are in place. A tuplet that crosses a line break is treated in each system by the chords
 * it has there.
 */
#include "notation/render/engravers/marks/TupletEngraver.h"

#include "platform/display/Geometry.h"

#include <algorithm>

namespace velmora::notation {

namespace {

/// Ten degrees.
constexpr double MAX_UNBEAMED_SLOPE = 0.17633;
/// A bracket that rises less looks like a mistake.
constexpr double MIN_RISE = 1.5;

bool hasArticulation(const ChordModel& chord, bool above)
{
    return std::ranges::any_of(chord.marksOrNone().articulations,
                               [above](const Articulation& mark) { return isAbove(mark) == above; });
}

// Chords without a stem direction do not vote. One up and one down balance to 0, and then the tie
// breaker's stem decides.
bool stemsMostlyUp(const std::vector<const ChordModel*>& chords, const ChordModel& tieBreaker)
{
    int balance = 0;
    for (const ChordModel* chord : chords)
        if (chord->stemDirection)
            balance += hasStemUp(*chord) ? 1 : -1;
    return balance == 0 ? hasStemUp(tieBreaker) : balance > 0;
}

} // namespace

// The working record of one tuplet in one system. `line` means nothing until `determinePosition`
// has run.
struct TupletEngraver::TupletAttributes {
    const TupletModel& model;
    /// Those in this system.
    std::vector<const ChordModel*> chords;
    // The first and last chords with a visible notehead. They differ from the ends of `chords`
    // when the tuplet begins or ends with a rest.
    const ChordModel* firstNoteChord = nullptr;
    const ChordModel* lastNoteChord = nullptr;
    bool beamConnectsNotes = false;
    bool above = true;
    bool needBracket = true;
    /// Left to right: the bracket, or without one the line from stem to stem.
    QLineF line;
    // Stays empty when no number is drawn, and the bracket is then unbroken.
    std::optional<double> numeralWidth;

    /// Whichever of the two lies further from the notes.
    double outer(double y1, double y2) const { return above ? std::min(y1, y2) : std::max(y1, y2); }
    double outward() const { return above ? -1 : 1; }
    // A line without width counts as level, which avoids a division by zero.
    double slope() const { return line.dx() == 0 ? 0 : line.dy() / line.dx(); }
    // x may lie outside the line, which is then extended at the same slope.
    QPointF pointAt(double x) const { return {x, line.y1() + slope() * (x - line.x1())}; }
};

void TupletEngraver::render()
{
    for (const MeasureSliceModel* measure : _system.measureSlices)
        for (const TupletModel* tuplet : measure->tuplets)
            if (tuplet->chords.size() > 1)
                renderTuplet(*tuplet);
}

void TupletEngraver::renderTuplet(const TupletModel& model)
{
    TupletAttributes tuplet{model};
    for (const ChordModel* chord : model.chords) {
        if (!isInSystem(*chord))
            continue;
        tuplet.chords.push_back(chord);
        if (headByFlags(*chord)) {
            tuplet.lastNoteChord = chord;
            if (!tuplet.firstNoteChord)
                tuplet.firstNoteChord = chord;
        }
    }
    // Only rests, or notes without a view, are in this system: there is no stem or head to place
    // anything by.
    if (!tuplet.firstNoteChord)
        return;

    determinePlacementAndBracket(tuplet);
    determinePosition(tuplet);
    determineNumeral(tuplet);
    if (tuplet.needBracket)
        drawBracket(tuplet);
}

void TupletEngraver::determinePlacementAndBracket(TupletAttributes& tuplet) const
{
    const ChordModel& first = *tuplet.firstNoteChord;
    const ChordModel& last = *tuplet.lastNoteChord;
    // The first test keeps two unbeamed chords, both with a null group, from passing as members of
    // the same one.
    tuplet.beamConnectsNotes = first.beamGroup && first.beamGroup == last.beamGroup;
    const bool naturallyAbove = tuplet.beamConnectsNotes ? hasStemUp(first) : stemsMostlyUp(tuplet.chords, first);

    // Only a fingering on the natural side alone moves the tuplet. With fingerings on both sides,
    // changing over would gain nothing.
    const bool givesWayToFingering = hasFingering(tuplet, naturallyAbove) && !hasFingering(tuplet, !naturallyAbove);
    // A placement in the model wins. Otherwise `!=` flips the natural side when it gives way: true
    // and true give false, which is below.
    tuplet.above =
        tuplet.model.placement ? tuplet.model.placement == PlacementType::ABOVE : naturallyAbove != givesWayToFingering;

    // A beam does not reach over a rest at either end, so it cannot show the whole tuplet then.
    const bool beamShowsExtent =
        tuplet.beamConnectsNotes && tuplet.chords.front() == &first && tuplet.chords.back() == &last;
    // The number can rest on the beam only if it is on the beam's side and no fingering or
    // articulation lies between.
    const bool isAtBeam = tuplet.above == naturallyAbove && !hasFingering(tuplet, tuplet.above) &&
                          std::ranges::none_of(tuplet.chords, [&](const ChordModel* chord) {
                              return hasArticulation(*chord, naturallyAbove);
                          });
    // `showBracket` can only ask for a bracket. Without it, one is still drawn where the beam does
    // not do its work.
    tuplet.needBracket = tuplet.model.showBracket || !beamShowsExtent || !isAtBeam;
}

void TupletEngraver::determinePosition(TupletAttributes& tuplet) const
{
    QLineF& line = tuplet.line;
    line = {stemTip(*tuplet.firstNoteChord), stemTip(*tuplet.lastNoteChord)};
    // Without a bracket the line between the stem tips is the final one, and the number is centred
    // on it.
    if (!tuplet.needBracket)
        return;

    QRectF heads;
    for (const ChordModel* chord : tuplet.chords)
        for (const NoteModel* note : chord->notes)
            if (const NoteView* view = viewOf(note))
                heads = unite(heads, view->boundsInParent().translated(sliceOrigin(*chord)));

    if (tuplet.beamConnectsNotes) {
        // Keeps the slope of the beam and extends the line to the outer edges of the noteheads.
        line = {tuplet.pointAt(heads.left()), tuplet.pointAt(heads.right())};
    } else {
        const double firstLine = headByFlags(*tuplet.firstNoteChord)->model().line();
        const double fall = (firstLine - headByFlags(*tuplet.lastNoteChord)->model().line()) * _space;
        const double slope = line.dx() == 0 ? 0 : std::clamp(fall / line.dx(), -MAX_UNBEAMED_SLOPE, MAX_UNBEAMED_SLOPE);
        // Only a starting height; the loop below moves the line clear of the chords.
        const double y = lineY(*tuplet.firstNoteChord->staff, firstLine);
        line = {heads.left(), y, heads.right(), y + slope * heads.width()};
    }

    for (const ChordModel* chord : tuplet.chords) {
        if (const std::optional<QRectF>& bounds = stateOf(*chord).metrics.bounds) {
            const double y = tuplet.pointAt(sliceOrigin(*chord).x()).y();
            // Shifts the whole line, so its slope stays. `outer` lets it move outward only, so
            // chords already passed stay clear. Above a chord with its top at 45 and a space of
            // 10, a line at 50 moves by -15 to 35; one already at 30 does not move.
            line.translate(0, tuplet.outer(y, tuplet.above ? bounds->top() - _space : bounds->bottom() + _space) - y);
        }
    }

    // Each end clears the staff by itself, which can change the slope, so the rise is tested only
    // afterwards.
    double leftY = clearOfStaff(tuplet, line.y1());
    double rightY = clearOfStaff(tuplet, line.y2());
    // Ends at 40 and 41 above the notes both become 40, the outer of the two.
    if (std::abs(leftY - rightY) < MIN_RISE)
        leftY = rightY = tuplet.outer(leftY, rightY);
    line = {line.x1(), leftY, line.x2(), rightY};
}

void TupletEngraver::determineNumeral(TupletAttributes& tuplet)
{
    // The ratio comes from the first note of the first chord in this system, so every chord needs
    // at least one note. Without a ratio no number is drawn.
    const auto& ratio = tuplet.chords.front()->notes.front()->timeModification;
    if (!ratio || tuplet.model.showTimeType == TupletShowTimeType::NONE)
        return;

    QPointF centre = tuplet.line.center();
    // With no bracket to sit in, the number moves one space out from the stems, and off the staff
    // if need be.
    if (!tuplet.needBracket)
        centre.setY(clearOfStaff(tuplet, centre.y() + tuplet.outward() * _space));

    FontModel font = _appearance.wordFont;
    font.fontPosture = FontPostureType::ITALIC;
    font.fontWeight = FontWeightType::BOLD;
    const auto numeral = _glyphLib.getTextLineByModels(QString::number(ratio->actualNotes), font);
    // The text's origin is the left end of its baseline, so moving it left by half its width and
    // down by half its height centres it on the point.
    numeral->setPosition(centre + QPointF(-numeral->textWidth(), numeral->height()) / 2);
    tuplet.numeralWidth = _systemView.addChild(numeral).textWidth();
    const ChordModel& first = *tuplet.chords.front();
    stateOf(*first.chordSlice->measureSlice).marks.push_back(numeral->boundsInParent());
    record(SymbolKind::TUPLET, first.chordSlice->measureSlice, first.staff, *numeral);
}

void TupletEngraver::drawBracket(const TupletAttributes& tuplet)
{
    const QLineF& line = tuplet.line;
    // Points back towards the notes: above them `outward` is -1, so the hooks go half a space
    // down.
    const QPointF hook(0, -tuplet.outward() * _space / 2);
    Graphics& graphics = withPen(_systemView, {.width = _appearance.tupletBracketLineThickness});
    const std::size_t firstFigure = graphics.figures().size();
    graphics.drawLine(line.p1() + hook, line.p1());
    if (tuplet.numeralWidth) {
        // The gap is the number's width plus one space, but no wider than the line. A width of 8
        // and a space of 10 leave 9 on either side of the centre; on a line only 12 long it is 6,
        // and the two pieces shrink to nothing instead of crossing.
        const double halfGap = std::min(*tuplet.numeralWidth + _space, line.dx()) / 2;
        graphics.drawLine(line.p1(), tuplet.pointAt(line.center().x() - halfGap));
        graphics.drawLine(tuplet.pointAt(line.center().x() + halfGap), line.p2());
    } else {
        graphics.drawLine(line.p1(), line.p2());
    }
    graphics.drawLine(line.p2(), line.p2() + hook);
    const ChordModel& first = *tuplet.chords.front();
    stateOf(*first.chordSlice->measureSlice).marks.push_back(boundsOfFigures(_systemView, firstFigure));
    recordFigures(SymbolKind::TUPLET, first.chordSlice->measureSlice, first.staff, _systemView, firstFigure);
}

bool TupletEngraver::hasFingering(const TupletAttributes& tuplet, bool above) const
{
    return std::ranges::any_of(tuplet.chords, [&](const ChordModel* chord) {
        return std::ranges::any_of(chord->marksOrNone().technical.fingerings, [&](const FingeringModel* fingering) {
            // Goes by where the text was drawn against the chord's first notehead, not by the
            // placement in the model. A fingering without a view counts as absent.
            const auto text = _locator.getViewByFingering(*fingering);
            const NoteView* head = viewOf(chord->notes.front());
            return text && head && (text->y() < head->y()) == above;
        });
    });
}

const NoteView* TupletEngraver::headByFlags(const ChordModel& chord) const
{
    return viewOf(stateOf(chord).proximityCursor().closestToFlags());
}

QPointF TupletEngraver::stemTip(const ChordModel& chord) const
{
    const std::optional<StemMetrics>& stem = stateOf(chord).metrics.stemMetrics;
    // A stemless chord is measured from its notehead, so the chord must have one in view, as the
    // first and last note chords do.
    return sliceOrigin(chord) + (stem ? stem->flagTip() : headByFlags(chord)->position());
}

double TupletEngraver::clearOfStaff(const TupletAttributes& tuplet, double y) const
{
    const StaffModel& staff = *tuplet.chords.front()->staff;
    // Changes y only if it is less than a space beyond the staff. With the top line at 100 and a
    // space of 10, 120 becomes 90 and 70 stays.
    return tuplet.outer(y, tuplet.above ? topLineY(staff) - _space : bottomLineY(staff) + _space);
}

} // namespace velmora::notation
